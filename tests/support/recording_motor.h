#pragma once

#include <vector>

#include "platform/device/haptics/haptics.h"

namespace pelmar {

/// A haptic motor that keeps what it was asked to play.
struct RecordingMotor : IHapticMotor {
  HapticCapabilities Open() override { return {.MeetsAdvancedRequirements = PlaysClips}; }
  void Vibrate(const HapticClip& clip) override { Felt.push_back(clip); }

  bool PlaysClips = true;
  std::vector<HapticClip> Felt;
};

}  // namespace pelmar
