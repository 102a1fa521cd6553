#include "services/settings/game_settings.h"

#include "platform/device/sound/audio.h"
#include "services/settings/pips_switch.h"
#include "services/settings/solo_game_settings.h"
#include "services/settings/solo_globals.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

bool IsDefined(HapticsFrequency frequency) {
  return frequency >= HapticsFrequency::Never && frequency <= HapticsFrequency::Verbose;
}

void Apply(int pipsType, float volume, HapticsFrequency frequency, float hapticsLevel) {
  PipsSwitch::SetColored(pipsType > 0);
  Audio::Current().SetListenerVolume(volume);
  if (IsDefined(frequency)) AudioHaptics::SetHapticsFrequency(frequency);
  AudioHaptics::SetHapticsLevel(hapticsLevel);
}

void ApplySolo(int pipsType, bool hapticsEnabled, float soundVolume) {
  const auto frequency = hapticsEnabled ? SoloGlobals::Defaults.HapticsFrequency : HapticsFrequency::Never;
  Apply(pipsType, soundVolume, frequency, hapticsEnabled ? 1 : 0);
}

}  // namespace

void GameSettings::UpdateState(const GameSettingsState& state) {
  _state = state;
  Apply(state.PipsType, state.AudioVolume, HapticsFrequency{state.HapticsFrequency}, state.HapticsLevel);
  OnStateUpdated.Raise(_state);
}

void GameSettings::UpdateState(const Option<GameSettingsState>& state, int pipsType, bool hapticsEnabled,
                               float soundVolume) {
  _state = state;
  ApplySolo(pipsType, hapticsEnabled, soundVolume);
  OnStateUpdated.Raise(_state);
}

void GameSettings::InitSoloSettings() {
  ApplySolo(static_cast<int>(SoloGameSettings::GetPipsType()), SoloGameSettings::GetHapticsEnabled(),
            SoloGameSettings::GetSoundVolume());
}

}  // namespace pelmar
