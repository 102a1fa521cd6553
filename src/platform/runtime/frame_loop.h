#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/runtime/ambient.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time.h"

namespace pelmar {

/// What a wait is measured on.
enum class Clock {
  Game,      ///< Follows the time scale, and loses the time of a stall.
  Unscaled,  ///< Ignores the time scale, and loses the time of a stall.
  Real,      ///< Ignores the time scale, and keeps the time of a stall.
};

/// The steps of a frame, in order. Posted work runs before `Input`; due waits run between `Input` and `Update`.
enum class FramePhase { Input, Update, Animation, LateUpdate, EndOfFrame };

/// The heartbeat of the game and its only source of time. A window steps it by the system's clocks, a test by hand.
/// A callback's error is reported on the console, and the frame goes on.
class FrameLoop : public Ambient<FrameLoop> {
 public:
  static constexpr TimeSpan kLongestFrame = TimeSpan(1s) / 3;

  /// `localOffset` is what the device's local time is ahead of UTC.
  explicit FrameLoop(DateTime utcNow, TimeSpan localOffset = {});

  /// Runs one frame, `elapsed` after the last.
  void Step(TimeSpan elapsed) { Step(elapsed, _utcNow + elapsed); }

  /// The same for a wall clock that may jump.
  void Step(TimeSpan elapsed, DateTime utcNow);

  /// Runs the next frame of a virtual clock, on which every 60 frames are exactly one second.
  void StepVirtualFrame();

  /// The time that has passed on a clock since the loop was made.
  TimeSpan Now(Clock clock) const { return _now[static_cast<std::size_t>(clock)]; }
  DateTime UtcNow() const { return _utcNow; }
  DateTime LocalNow() const { return _utcNow + _localOffset; }
  std::int64_t FrameCount() const { return _frameCount; }

  /// The length of this frame in seconds, on the game's clock and on the unscaled one.
  float DeltaTime() const { return _deltaTime; }
  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }

  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

  /// Calls back in that phase of every frame.
  Subscription On(FramePhase phase, std::function<void()> callback);

  /// Calls back once, in the first later frame in which the delay has passed; with no delay, in the next frame.
  Subscription After(TimeSpan delay, Clock clock, std::function<void()> callback);

  /// Runs the work at the start of the next frame. The one operation that another thread may call.
  void Post(std::function<void()> work);

  /// Asks that the next frame follow at the full rate. Whatever moves by itself calls this in each frame that it moves.
  void KeepAwake() { _isKeptAwake = true; }

  /// How long the loop may sleep, input aside: until its next wait is due, and never longer than `kLongestFrame`.
  TimeSpan IdleTime();

  /// Sets what `Post` calls, on the posting thread, to end such a sleep.
  void SetWakeUp(std::function<void()> wakeUp);

 private:
  struct Wait {
    Clock On;
    TimeSpan Due;
    std::int64_t SetInFrame;
    std::function<void()> Callback;
  };

  void AdvanceClocks(TimeSpan elapsed);
  void RunPostedWork();
  void RunDueWaits();
  void Run(FramePhase phase) { _phases[static_cast<std::size_t>(phase)].Raise(); }
  TimeSpan RealTimeUntil(const Wait& wait) const;

  std::array<TimeSpan, 3> _now{};
  DateTime _utcNow;
  TimeSpan _localOffset;
  std::int64_t _frameCount = 0;
  float _deltaTime = 0;
  float _unscaledDeltaTime = 0;
  float _timeScale = 1;
  int _targetFrameRate = 60;
  bool _isKeptAwake = false;

  std::array<Event<>, 5> _phases;
  std::vector<std::shared_ptr<Wait>> _waits;

  std::mutex _postedMutex;
  std::vector<std::function<void()>> _posted;
  std::function<void()> _wakeUp;
};

/// The wall clock, as read at the start of this frame.
inline DateTime UtcNow() { return FrameLoop::Current().UtcNow(); }

}  // namespace pelmar
