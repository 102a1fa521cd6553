/*
 * Turns a key into a sound at once and a haptic shortly after. Play() raises the event, looks the
 * key up in the live component's library and passes the row to PlayEntry(), which plays the sound
 * and starts a task for the haptic. The frequency setting is static, so it is kept apart from the
 * component's lifetime.
 */
#include "services/sound/audio_haptics.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/device/sound/audio.h"
#include "platform/device/system_info.h"
#include "platform/runtime/bool_text.h"
#include "platform/runtime/console.h"
#include "services/sound/sound_table.h"

namespace pelmar {
namespace {

constexpr float kHighestHapticsLevel = 0.25f;

// The comparison relies on the order in which HapticsFrequency is declared: a Default row is felt
// at Default and Verbose, but not at TurnOnly. Never is tested apart, because each setting is at
// least Never and the comparison alone would let such a row through.
bool IsFeltAt(HapticsFrequency setting, const AudioHapticEntry& entry) {
  return entry.hapticClip && entry.hapticFrequency != HapticsFrequency::Never && setting >= entry.hapticFrequency;
}

std::string Describe(const HapticCapabilities& device) {
  const std::pair<const char*, bool> abilities[] = {
      {"Meets advanced requirements", device.MeetsAdvancedRequirements},
      {"Has emphasis", device.HasEmphasis},
      {"Can emulate emphasis", device.CanEmulateEmphasis},
      {"Has amplitude control", device.HasAmplitudeControl},
      {"Has frequency control", device.HasFrequencyControl},
      {"Has amplitude modulation", device.HasAmplitudeModulation},
      {"Has frequency modulation", device.HasFrequencyModulation},
  };
  auto text = fmt::format("Haptics info:\n{} {}", SystemInfo::PlatformName(), SystemInfo::PlatformVersion());
  for (const auto& [ability, hasIt] : abilities) text += fmt::format("\n{}: {}", ability, BoolText(hasIt));
  return text;
}

}  // namespace

void AudioHaptics::OnCreated() {
  // The loop keeps the returned map alive until it ends, so the sounds can be moved out of it.
  for (auto& [name, sound] : SoundTable()) Audio::Current().Define(name, std::move(sound));
}

void AudioHaptics::OnStart() {
  Haptics& haptics = Haptics::Current();
  haptics.Initialize();
  haptics.SetFallbackPreset(HapticPreset::MediumImpact);
  Console::Log(Describe(haptics.Capabilities()));
}

void AudioHaptics::Play(AudioHapticKey key) {
  if (key == AudioHapticKey::None) return;
  // Raised before the check for a live component, so listeners learn of the key even when nothing
  // is played.
  OnFire().Raise(key);
  if (!Exists()) return;
  if (const auto entry = Current()._library.GetEntryForKey(key)) Current().PlayEntry(*entry);
}

void AudioHaptics::PlayEntry(const AudioHapticEntry& entry) {
  if (!entry.audioKey.empty()) PlayAudio(entry.audioKey);
  // BoneLift skips the pause, so its haptic starts with its sound.
  _tasks.Start(HapticRoutine(entry, entry.key == AudioHapticKey::BoneLift));
}

// Takes the entry by value, because the row that Play() found is gone by the time the pause ends.
Task<> AudioHaptics::HapticRoutine(AudioHapticEntry entry, bool noDelay) {
  auto pause = noDelay ? CompletedTask() : Delay(Seconds(HapticDelay));
  co_await pause;
  // The setting is read after the pause, so a change made in those 0.2 seconds still counts.
  if (IsFeltAt(_hapticsFrequency, entry)) PlayHapticClip(*entry.hapticClip);
}

void AudioHaptics::PlayAudio(std::string_view name) { Audio::Current().Play(name); }

void AudioHaptics::PlayHapticClip(const HapticClip& clip) { Haptics::Current().Play(clip); }

void AudioHaptics::PlayHapticPreset(HapticPreset preset) { Haptics::Current().Play(preset); }

float AudioHaptics::HapticsLevel() { return Haptics::Current().OutputLevel(); }

void AudioHaptics::SetHapticsLevel(float level) {
  // A level of 0.8 becomes 0.25, and -1 becomes 0.
  Haptics::Current().SetOutputLevel(std::clamp(level, 0.0f, kHighestHapticsLevel));
}

float AudioHaptics::AudioVolume() { return Audio::Current().MasterVolume(); }

void AudioHaptics::SetAudioVolume(float volume) { Audio::Current().SetMasterVolume(volume); }

Event<AudioHapticKey>& AudioHaptics::OnFire() {
  static Event<AudioHapticKey> fired;
  return fired;
}

}  // namespace pelmar
