#pragma once

#include <string>

#include "platform/device/sound/synthesiser.h"

namespace pelmar {

/// What makes a sound heard. No call waits for the sound device.
class ISpeaker {
 public:
  virtual ~ISpeaker() = default;

  /// A name always stands for the same sound.
  virtual void Play(const std::string& name, const Sound& sound) = 0;
  /// From 0 to 1. It reaches the sounds that are playing too.
  virtual void SetVolume(float volume) = 0;
};

}  // namespace pelmar
