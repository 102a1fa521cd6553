#pragma once

#include "platform/runtime/event.h"
#include "services/settings/game_settings_state.h"

namespace pelmar {

/// Holds the settings in force, and applies them to the pips, the sound and the haptics.
class GameSettings {
 public:
  /// Nothing until the first update, and so always in the solo edition.
  const Option<GameSettingsState>& State() const { return _state; }
  GameSettingsState StateOrDefault() const { return _state.GetOrElse(GameSettingsState::GetDefaultState); }

  void UpdateState(const GameSettingsState& state);
  /// Keeps `state` as it is, and applies the solo player's choices in its place.
  void UpdateState(const Option<GameSettingsState>& state, int pipsType, bool hapticsEnabled, float soundVolume);
  /// Applies the stored solo choices, and tells nobody.
  void InitSoloSettings();

  Event<const Option<GameSettingsState>&> OnStateUpdated;

 private:
  Option<GameSettingsState> _state;
};

}  // namespace pelmar
