#pragma once

#include <string_view>

#include "platform/runtime/ambient.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/ui/scene/component.h"
#include "services/sound/audio_haptic_library.h"

namespace pelmar {

/// Plays the sound of a key and, a moment later, its haptic. One lives in the first scene, for the whole run.
class AudioHaptics : public Component, public Ambient<AudioHaptics> {
 public:
  /// Seconds of game time from a sound to its haptic.
  static constexpr float HapticDelay = 0.2f;

  explicit AudioHaptics(AudioHapticLibrary library = AudioHapticLibrary::Standard()) : _library(std::move(library)) {}

  /// Without a live component nothing is heard or felt.
  static void Play(AudioHapticKey key);
  static void PlayAudio(std::string_view name);
  static void PlayHapticClip(const HapticClip& clip);
  static void PlayHapticPreset(HapticPreset preset);

  static pelmar::HapticsFrequency HapticsFrequency() { return _hapticsFrequency; }
  static void SetHapticsFrequency(pelmar::HapticsFrequency frequency) { _hapticsFrequency = frequency; }

  static float HapticsLevel();
  /// Kept within 0 and a quarter of the motor's strength.
  static void SetHapticsLevel(float level);

  static float AudioVolume();
  static void SetAudioVolume(float volume);

  static Event<AudioHapticKey>& OnFire();

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  void PlayEntry(const AudioHapticEntry& entry);
  static Task<> HapticRoutine(AudioHapticEntry entry, bool noDelay);

  static inline pelmar::HapticsFrequency _hapticsFrequency = pelmar::HapticsFrequency::Default;
  AudioHapticLibrary _library;
};

}  // namespace pelmar
