/*
 * Scales each strength by the output level before it reaches the motor. Until Initialize has
 * stored what the motor can do, a clip counts as unplayable and gives way to the fallback preset,
 * or to nothing when none is set.
 */
#include "platform/device/haptics/haptics.h"

#include <algorithm>

namespace pelmar {
namespace {

using namespace std::chrono_literals;

HapticClip PatternOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::LightImpact:
      return {0.35f, 25ms};
    case HapticPreset::MediumImpact:
      return {0.65f, 45ms};
    case HapticPreset::HeavyImpact:
      break;
  }
  return {1.0f, 80ms};
}

}  // namespace

void Haptics::Initialize() {
  if (_motor) _capabilities = _motor->Open();
}

void Haptics::Play(const HapticClip& clip) {
  if (_capabilities.MeetsAdvancedRequirements) return Vibrate(clip);
  _fallback.IfSomething([this](HapticPreset preset) { Play(preset); });
}

void Haptics::Play(HapticPreset preset) { Vibrate(PatternOf(preset)); }

void Haptics::Vibrate(HapticClip clip) {
  // A medium impact at an output level of 2 comes to 1.3 and is cut to 1.
  clip.Strength = std::min(clip.Strength * _outputLevel, 1.0f);
  if (_motor && clip.Strength > 0) _motor->Vibrate(clip);
}

}  // namespace pelmar
