#pragma once

#include <memory>

#include "platform/device/haptics/haptics.h"

namespace pelmar {

/// The machine's first force-feedback device, if it has one.
class SdlHapticMotor final : public IHapticMotor {
 public:
  SdlHapticMotor();
  ~SdlHapticMotor() override;

  HapticCapabilities Open() override;
  void Vibrate(const HapticClip& clip) override;

 private:
  class Hardware;
  std::unique_ptr<Hardware> _hardware;
};

}  // namespace pelmar
