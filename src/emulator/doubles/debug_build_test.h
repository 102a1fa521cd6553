#pragma once

#include <fmt/format.h>

#include "platform/runtime/console.h"
#include "platform/runtime/frame_loop.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

/// Put in a scene, shows whether a build's console can be seen at all.
class DebugBuildTest final : public Component {
 public:
  DebugBuildTest() { SetUpdating(true); }

 private:
  void OnUpdate() override {
    Console::Log(fmt::format("THIS SHOULD APPEAR {0}", ToSeconds(FrameLoop::Current().Now(Clock::Real))));
  }
};

}  // namespace pelmar
