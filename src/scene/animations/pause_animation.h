#pragma once

#include "platform/runtime/frame_loop.h"
#include "scene/animations/game_animation.h"

namespace pelmar {

/// Holds the queue up for some seconds of game time.
class PauseAnimation : public GameAnimation {
 public:
  explicit PauseAnimation(float pauseTime) : _pauseTime(pauseTime) {}

 protected:
  void Run(GameViewRefs&) override {
    _subscriptions += FrameLoop::Current().After(Seconds(_pauseTime), Clock::Game, Completion());
  }

 private:
  float _pauseTime;
};

}  // namespace pelmar
