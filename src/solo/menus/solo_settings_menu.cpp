/*
 * Holds the player's pips, haptics and volume while the settings page is open. OnEnabled loads
 * them from SoloGameSettings and shows them; each change is then written back at once. Volume is
 * also applied to the audio immediately, while pips and haptics reach GameSettings in
 * OnSaveClicked.
 */
#include "solo/menus/solo_settings_menu.h"

#include "platform/device/sound/audio.h"
#include "platform/runtime/bool_text.h"
#include "services/analytics/analytics_key.h"
#include "services/analytics/i_analytics.h"
#include "services/settings/game_settings.h"
#include "services/settings/solo_game_settings.h"
#include "services/sound/audio_haptics.h"
#include "solo/menus/menu_sounds.h"

namespace pelmar {
namespace {

void PlaySwitch(bool on) { AudioHaptics::PlayAudio(on ? MenuSound::kSwitchedOn : MenuSound::kSwitchedOff); }

}  // namespace

void SoloSettingsMenu::SetDependencies(GameSettings& gameSettings, IAnalytics& analytics) {
  _gameSettings = &gameSettings;
  _analytics = &analytics;
}

void SoloSettingsMenu::OnEnabled() {
  _pipsType = SoloGameSettings::GetPipsType();
  _hapticsEnabled = SoloGameSettings::GetHapticsEnabled();
  _soundVolume = SoloGameSettings::GetSoundVolume();
  MarkChoices();
  // Set without notifying, or loading the page would count as a change and store the volume again.
  _views.SoundVolume.SetValueWithoutNotify(_soundVolume);
}

void SoloSettingsMenu::OnPipsTypeClicked(PipsType pipsType) {
  // SetPipsType has the same check, but returning here also keeps a repeated tap silent.
  if (pipsType == _pipsType) return;
  SetPipsType(pipsType);
  PlaySwitch(pipsType != PipsType::Black);
}

void SoloSettingsMenu::SetPipsType(PipsType pipsType) {
  // The exchange stores the new type and returns the old one, so an unchanged type is neither
  // written nor marked again.
  if (std::exchange(_pipsType, pipsType) == pipsType) return;
  SoloGameSettings::SetPipsType(static_cast<int>(pipsType));
  MarkChoices();
}

void SoloSettingsMenu::OnHapticsClicked(bool enabled) {
  if (enabled == _hapticsEnabled) return;
  SetHapticsEnabled(enabled);
  PlaySwitch(enabled);
}

// Has no check for an unchanged value, unlike SetPipsType: each call stores the setting and sends
// an event. The check in OnHapticsClicked is what keeps repeated taps out of the analytics.
void SoloSettingsMenu::SetHapticsEnabled(bool enabled) {
  _hapticsEnabled = enabled;
  SoloGameSettings::SetHapticsEnabled(enabled);
  MarkChoices();
  _analytics->TrackEvent(AnalyticsKey::SettingsHaptics, "haptics_enabled", BoolText(enabled));
}

void SoloSettingsMenu::OnSoundVolumeChanged() {
  _soundVolume = _views.SoundVolume.Value();
  SoloGameSettings::SetSoundVolume(_soundVolume);
  Audio::Current().SetListenerVolume(_soundVolume);
}

void SoloSettingsMenu::OnSaveClicked() {
  AudioHaptics::PlayAudio(MenuSound::kBack);
  // The current state is passed back unchanged, so that only the three settings differ.
  _gameSettings->UpdateState(_gameSettings->State(), static_cast<int>(_pipsType), _hapticsEnabled, _soundVolume);
}

void SoloSettingsMenu::MarkChoices() {
  // Both halves of a pair are marked from the same value, so choosing one clears the other.
  _views.ColoredPips.Mark(_pipsType == PipsType::Color);
  _views.BlackPips.Mark(_pipsType == PipsType::Black);
  _views.HapticsOn.Mark(_hapticsEnabled);
  _views.HapticsOff.Mark(!_hapticsEnabled);
}

}  // namespace pelmar
