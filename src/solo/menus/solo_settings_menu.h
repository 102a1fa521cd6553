#pragma once

#include "scene/widgets/choices.h"
#include "services/settings/pips_type.h"

namespace pelmar {

class GameSettings;
class IAnalytics;

/// The settings screen. A choice is stored when it is made; pips and haptics take effect when the player saves.
class SoloSettingsMenu : public Component {
 public:
  struct Views {
    Choice ColoredPips;
    Choice BlackPips;
    Choice HapticsOn;
    Choice HapticsOff;
    Slider& SoundVolume;
  };

  explicit SoloSettingsMenu(const Views& views) : _views(views) {}

  void SetDependencies(GameSettings& gameSettings, IAnalytics& analytics);

  void OnPipsTypeClicked(PipsType pipsType);
  /// The same without a sound.
  void SetPipsType(PipsType pipsType);
  void OnHapticsClicked(bool enabled);
  void SetHapticsEnabled(bool enabled);
  void OnSoundVolumeChanged();
  void OnSaveClicked();

 protected:
  void OnEnabled() override;

 private:
  void MarkChoices();

  Views _views;
  GameSettings* _gameSettings = nullptr;
  IAnalytics* _analytics = nullptr;
  PipsType _pipsType = PipsType::Color;
  bool _hapticsEnabled = true;
  float _soundVolume = 1;
};

}  // namespace pelmar
