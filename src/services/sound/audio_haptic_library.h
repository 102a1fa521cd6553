#pragma once

#include <string>
#include <vector>

#include "platform/device/haptics/haptics.h"
#include "platform/runtime/option.h"
#include "services/sound/audio_haptic_key.h"
#include "services/sound/haptics_frequency.h"

namespace pelmar {

/// How one key sounds and feels.
struct AudioHapticEntry {
  AudioHapticKey key;
  std::string audioKey;  ///< The sound's name; empty for none.
  /// The lowest setting at which it is felt; `Never` when it has no haptic.
  HapticsFrequency hapticFrequency = HapticsFrequency::Never;
  Option<HapticClip> hapticClip;
};

/// Says how each key sounds and feels.
class AudioHapticLibrary {
 public:
  /// The game's own, with a row for every key but `None`.
  static AudioHapticLibrary Standard();

  explicit AudioHapticLibrary(std::vector<AudioHapticEntry> entries) : _entries(std::move(entries)) {}

  Option<AudioHapticEntry> GetEntryForKey(AudioHapticKey key) const;

 private:
  std::vector<AudioHapticEntry> _entries;
};

}  // namespace pelmar
