/*
 * Moves the three clocks forward once per frame, then runs posted work, phase callbacks and due
 * waits in a fixed order. Step counts the frame first, and a wait stores the count at which it was
 * set, so it cannot fire in that same frame. The mutex guards the posted work and the wake-up
 * function; clocks, phases and waits belong to the stepping thread.
 */
#include "platform/runtime/frame_loop.h"

#include <algorithm>
#include <cmath>

namespace pelmar {
namespace {

constexpr std::int64_t kVirtualFrameRate = 60;

TimeSpan Scaled(TimeSpan span, double scale) {
  return TimeSpan(std::llround(static_cast<double>(span.count()) * scale));
}

// Computed from the frame number, so rounding never adds up: frame 60 lands on exactly one second.
TimeSpan VirtualTimeOf(std::int64_t frame) { return TimeSpan(1s) * frame / kVirtualFrameRate; }

}  // namespace

FrameLoop::FrameLoop(DateTime utcNow, TimeSpan localOffset) : _utcNow(utcNow), _localOffset(localOffset) {}

void FrameLoop::Step(TimeSpan elapsed, DateTime utcNow) {
  ++_frameCount;
  _utcNow = utcNow;
  // Cleared before the callbacks, so that a request made during this frame still stands when
  // IdleTime is asked.
  _isKeptAwake = false;
  AdvanceClocks(elapsed);

  RunPostedWork();
  Run(FramePhase::Input);
  RunDueWaits();
  Run(FramePhase::Update);
  Run(FramePhase::Animation);
  Run(FramePhase::LateUpdate);
  Run(FramePhase::EndOfFrame);
}

void FrameLoop::StepVirtualFrame() { Step(VirtualTimeOf(_frameCount + 1) - VirtualTimeOf(_frameCount)); }

void FrameLoop::AdvanceClocks(TimeSpan elapsed) {
  // A one-second stall at time scale 0.5 moves Real by 1 s, Unscaled by 1/3 s and Game by 1/6 s.
  const auto unscaled = std::min(elapsed, kLongestFrame);
  const auto scaled = Scaled(unscaled, _timeScale);
  _now = {Now(Clock::Game) + scaled, Now(Clock::Unscaled) + unscaled, Now(Clock::Real) + elapsed};
  _deltaTime = static_cast<float>(ToSeconds(scaled));
  _unscaledDeltaTime = static_cast<float>(ToSeconds(unscaled));
}

Subscription FrameLoop::On(FramePhase phase, std::function<void()> callback) {
  return _phases[static_cast<std::size_t>(phase)].Subscribe(
      [callback = std::move(callback)] { RunReportingErrors(callback); });
}

Subscription FrameLoop::After(TimeSpan delay, Clock clock, std::function<void()> callback) {
  _waits.push_back(std::make_shared<Wait>(Wait{clock, Now(clock) + delay, _frameCount, std::move(callback)}));
  return Subscription([weak = std::weak_ptr(_waits.back())] {
    // The emptied entry stays in the list until RunDueWaits erases it, so the indexes of a running
    // loop hold.
    if (const auto wait = weak.lock()) wait->Callback = nullptr;
  });
}

void FrameLoop::RunDueWaits() {
  // By index and by copy, since a callback may set further waits.
  for (std::size_t i = 0; i < _waits.size(); ++i) {
    const auto wait = _waits[i];
    const bool isDue = wait->Callback && wait->SetInFrame < _frameCount && wait->Due <= Now(wait->On);
    if (isDue) RunReportingErrors(std::exchange(wait->Callback, nullptr));
  }
  std::erase_if(_waits, [](const auto& wait) { return !wait->Callback; });
}

void FrameLoop::Post(std::function<void()> work) {
  const std::lock_guard lock(_postedMutex);
  _posted.push_back(std::move(work));
  if (_wakeUp) _wakeUp();
}

void FrameLoop::SetWakeUp(std::function<void()> wakeUp) {
  const std::lock_guard lock(_postedMutex);
  _wakeUp = std::move(wakeUp);
}

void FrameLoop::RunPostedWork() {
  std::unique_lock lock(_postedMutex);
  // Taken whole and run unlocked, so work may itself post; what it posts runs in the next frame.
  const auto posted = std::exchange(_posted, {});
  lock.unlock();
  for (const auto& work : posted) RunReportingErrors(work);
}

TimeSpan FrameLoop::IdleTime() {
  const std::lock_guard lock(_postedMutex);
  if (_isKeptAwake || !_posted.empty()) return {};
  auto idle = kLongestFrame;
  for (const auto& wait : _waits) {
    if (wait->Callback) idle = std::min(idle, RealTimeUntil(*wait));
  }
  return idle;
}

TimeSpan FrameLoop::RealTimeUntil(const Wait& wait) const {
  const auto left = std::max(wait.Due - Now(wait.On), TimeSpan::zero());
  if (wait.On != Clock::Game || left == TimeSpan::zero()) return left;
  // At scale 0.5, 100 ms of game time take 200 ms of real time.
  return _timeScale > 0 ? Scaled(left, 1 / _timeScale) : kLongestFrame;
}

}  // namespace pelmar
