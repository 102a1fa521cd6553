#pragma once

#include "services/settings/game_settings_state.h"

namespace pelmar {

class GameSettings;

/// Keeps the settings in the protected preferences, so that they hold before the host has spoken.
class GameSettingsCacher {
 public:
  /// Applies the stored settings.
  explicit GameSettingsCacher(GameSettings& gameSettings);

  /// The production defaults when nothing readable is stored.
  GameSettingsState Load() const;
  /// Throws IoError.
  void Save(const GameSettingsState& state);
};

}  // namespace pelmar
