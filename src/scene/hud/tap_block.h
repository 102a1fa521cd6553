#pragma once

#include "core/timing.h"
#include "platform/runtime/frame_loop.h"

namespace pelmar {

/// Lets a group of buttons act at most once in a refractory period.
class TapBlock {
 public:
  /// True when taps are blocked already; otherwise blocks them for the period, and gives false.
  bool Engage() {
    if (std::exchange(_isBlockingButtonTaps, true)) return true;
    _release = FrameLoop::Current().After(Timing::ButtonRefractoryPeriod, Clock::Game, [this] { Release(); });
    return false;
  }

  void Release() { _isBlockingButtonTaps = false; }

 private:
  bool _isBlockingButtonTaps = false;
  Subscription _release;
};

}  // namespace pelmar
