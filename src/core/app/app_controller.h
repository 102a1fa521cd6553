#pragma once

#include "platform/runtime/frame_loop.h"
#include "platform/ui/scene/stage.h"

namespace pelmar {

/// Sets the app up for a game played with one finger, at a smooth frame rate.
class AppController : public Component {
 private:
  static constexpr int kFramesPerSecond = 60;

  void OnCreated() override { FrameLoop::Current().SetTargetFrameRate(kFramesPerSecond); }
  void OnStart() override { GetStage().Input().SetMultiTouchEnabled(false); }
};

}  // namespace pelmar
