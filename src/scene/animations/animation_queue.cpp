/*
 * Starts waiting animations one at a time from OnUpdate and gives each a callback to report its
 * end. A frame that finds a current animation only checks it for a stall; a frame without one
 * starts the next, or ends the playing when none waits. Ended and cancelled animations pass
 * through Retire, which asks for another frame, so the queue moves on without a new Add. The
 * started and completed events are shared by all queues.
 */
#include "scene/animations/animation_queue.h"

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "platform/runtime/console.h"
#include "platform/runtime/frame_loop.h"

namespace pelmar {
namespace {

constexpr int kMostWaiting = 100;
constexpr TimeSpan kStallTime = 15s;

Event<> queueStarted, queueCompleted;

TimeSpan GameTime() { return FrameLoop::Current().Now(Clock::Game); }

/// The queue takes one step a frame, and must not sleep between two.
void AskForNextFrame() { FrameLoop::Current().KeepAwake(); }

}  // namespace

Event<>& AnimationQueue::OnQueueStarted() { return queueStarted; }

Event<>& AnimationQueue::OnQueueCompleted() { return queueCompleted; }

AnimationQueue::AnimationQueue(GameViewRefs& gameViewRefs) : _gameViewRefs(gameViewRefs) { SetUpdating(true); }

void AnimationQueue::Add(std::unique_ptr<GameAnimation> op) {
  // The current animation is not counted. The test comes before the push, so with 100 waiting one
  // more still gets in. A refused animation is destroyed on return.
  if (Count() > kMostWaiting) {
    return Remote::Log(*this, "Too many animations queued",
                       fmt::format("{0} - {1}", op->ToString(), WaitingNames(",")));
  }
  _animations.push_back(std::move(op));
  Log("Added", *_animations.back());
  AskForNextFrame();
}

void AnimationQueue::CancelAll() {
  Log("Cancel All");
  // Both members are emptied before the first Cancel runs, so an animation added meanwhile lands
  // in the fresh queue and is not cancelled with the others.
  auto cancelled = std::exchange(_animations, {});
  if (_currentAnimation) cancelled.push_front(std::move(_currentAnimation));
  for (auto& animation : cancelled) Retire(std::move(animation)).Cancel();
}

void AnimationQueue::OnUpdate() {
  _retired.clear();
  // Several triggers before one frame count as one. A trigger given while not paused stays set
  // until the next pause.
  if (_debug.Pause && !std::exchange(_trigger, false)) return;
  if (_currentAnimation) return ReportStall();
  if (_animations.empty()) return EndPlaying();
  BeginPlaying();
  StartNext();
}

void AnimationQueue::ReportStall() {
  // Reports once per animation, because the start time is cleared. The animation stays current and
  // goes on holding up the queue.
  if (!_lastAnimTriggerTime || GameTime() - *_lastAnimTriggerTime <= kStallTime) return;
  _lastAnimTriggerTime = Nothing;
  Remote::Log(*this, "Animation Timeout", fmt::format("current:{0} inQ:{1}", CurrentName(), WaitingNames(",")));
}

void AnimationQueue::BeginPlaying() {
  if (std::exchange(_isPlaying, true)) return;
  Log("Queue Started");
  OnQueueStarted().Raise();
}

void AnimationQueue::EndPlaying() {
  // The flag makes an idle queue raise the event once, not in each empty frame.
  if (!std::exchange(_isPlaying, false)) return;
  Log("Queue Completed");
  OnQueueCompleted().Raise();
}

void AnimationQueue::StartNext() {
  // A listener of the start event may have cancelled everything since OnUpdate looked, so the
  // queue is checked again.
  if (_animations.empty()) return AskForNextFrame();
  // An animation may complete from within Start, so it must be the current one, with its time set,
  // before that call.
  _currentAnimation = std::move(_animations.front());
  _animations.pop_front();
  Log("Start", *_currentAnimation);
  _lastAnimTriggerTime = GameTime();
  _currentAnimation->Start(_gameViewRefs, [this](GameAnimation& animation) { OnAnimationCompleted(animation); });
}

void AnimationQueue::OnAnimationCompleted(GameAnimation& animation) {
  // A late report from an animation that is no longer current must not retire the one now playing.
  if (&animation != _currentAnimation.get()) {
    const auto detail =
        fmt::format("incom:{0} current:{1} inQ:{2}", animation.ToString(), CurrentName(), WaitingNames(","));
    return Remote::Log(*this, "Animation completed not expected", detail);
  }
  // Logged before the move, which leaves CurrentName empty.
  Log("Compl: " + CurrentName());
  Retire(std::move(_currentAnimation));
}

GameAnimation& AnimationQueue::Retire(std::unique_ptr<GameAnimation> animation) {
  AskForNextFrame();
  return *_retired.emplace_back(std::move(animation));
}

std::string AnimationQueue::CurrentName() const { return _currentAnimation ? _currentAnimation->ToString() : ""; }

std::string AnimationQueue::WaitingNames(std::string_view separator) const {
  std::vector<std::string> names;
  names.reserve(_animations.size());
  for (const auto& animation : _animations) names.push_back(animation->ToString());
  return fmt::format("{0}", fmt::join(names, separator));
}

void AnimationQueue::LogInfo() const {
  Console::Log(fmt::format("CurrentAnimation: {0}\nQueue: {1}", CurrentName(), WaitingNames("\n")));
}

void AnimationQueue::Log(std::string_view line) const {
  if (_debug.Log) Console::Log(fmt::format("#AQ# {0}", line));
}

void AnimationQueue::Log(std::string_view step, const GameAnimation& animation) const {
  // The switch is tested here too, which spares the formatting when it is off.
  if (_debug.Log) Log(fmt::format("{0}: ({1}) {2}", step, Count(), animation.ToString()));
}

}  // namespace pelmar
