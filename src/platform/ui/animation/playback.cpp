#include "platform/ui/animation/playback.h"

#include <cstdint>
#include <utility>

#include "platform/runtime/frame_loop.h"
#include "platform/ui/animation/tween_run.h"

namespace pelmar {

struct Playback::State {
  explicit State(const Tween& tween) : Run(tween) {}

  void Step(FrameLoop& loop) {
    Run.Advance(ElapsedSeconds(loop) * Speed);
    if (Run.IsOver()) {
      Frames.Dispose();
    } else if (UsesRealTime || loop.TimeScale() > 0) {
      loop.KeepAwake();
    }
  }

  /// The time of the frame in which the tween was played had passed by then, and may have been a long sleep.
  float ElapsedSeconds(const FrameLoop& loop) const {
    if (loop.FrameCount() == PlayedInFrame) return 0;
    return UsesRealTime ? loop.UnscaledDeltaTime() : loop.DeltaTime();
  }

  TweenRun Run;
  std::int64_t PlayedInFrame = FrameLoop::Current().FrameCount();
  float Speed = 1;
  bool UsesRealTime = false;
  Subscription Frames;
};

Playback::Playback(const Tween& tween) : _state(std::make_shared<State>(tween)) {
  auto& loop = FrameLoop::Current();
  _state->Frames = loop.On(FramePhase::Animation, [&loop, weak = std::weak_ptr(_state)] {
    // Held for the step, since a callback may let go of the playback.
    if (const auto state = weak.lock()) state->Step(loop);
  });
  loop.KeepAwake();
}

Playback& Playback::operator=(Playback&& other) noexcept {
  if (this == &other) return *this;
  Kill();
  _state = std::move(other._state);
  return *this;
}

bool Playback::IsPlaying() const { return _state && !_state->Run.IsOver(); }

void Playback::Kill() {
  if (const auto state = std::exchange(_state, nullptr)) state->Run.Kill();
}

void Playback::Finish() {
  if (const auto state = _state) state->Run.Advance(state->Run.Duration());
}

void Playback::SpeedUp(float factor) {
  if (_state) _state->Speed *= factor;
}

void Playback::UseRealTime() {
  if (_state) _state->UsesRealTime = true;
}

}  // namespace pelmar
