#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

class GameSettings;
class GameSettingsCacher;
class Slider;
class ToggleGroupController;
struct GameSettingsState;

/// The page that changes what a host would push as settings, and stores them as if it had.
class SettingsView : public Component {
 public:
  struct Parts {
    /// Plain, coloured.
    ToggleGroupController& PipsToggleGroup;
    /// Development, production.
    ToggleGroupController& ServerEnvToggleGroup;
    Slider& VolumeSlider;
  };

  explicit SettingsView(const Parts& parts) : _parts(parts) {}

  void SetDependencies(GameSettings& gameSettings, GameSettingsCacher& cacher);

  void OnPipsToggleChanged(int val);
  void OnVolumeSliderChanged(float val);
  void OnServerEnvToggleChanged(int val);
  /// Writes a line to the diagnostic log, to show that it can be seen.
  void SendRemoteLog();

 private:
  void OnEnabled() override;
  void OnDisabled() override { _subscriptions.Clear(); }
  void ShowServer();
  void Apply(const GameSettingsState& state);

  Parts _parts;
  GameSettings* _gameSettings = nullptr;
  GameSettingsCacher* _cacher = nullptr;
};

}  // namespace pelmar
