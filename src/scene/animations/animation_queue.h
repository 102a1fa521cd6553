#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/runtime/option.h"
#include "platform/ui/scene/component.h"
#include "scene/animations/game_animation.h"

namespace pelmar {

/// Plays the game's animations strictly one after another, so that the rules can run ahead of the pictures.
class AnimationQueue : public Component {
 public:
  struct DebugSwitches {
    /// Writes every step to the console.
    bool Log = false;
    /// Goes on only one frame for each `Trigger`.
    bool Pause = false;
  };

  /// Raised when a queue goes from idle to playing.
  static Event<>& OnQueueStarted();
  /// Raised when it has run empty.
  static Event<>& OnQueueCompleted();

  explicit AnimationQueue(GameViewRefs& gameViewRefs);

  /// Refused and reported when too many are waiting.
  void Add(std::unique_ptr<GameAnimation> op);
  template <class Animation, class... Arguments>
  void Add(Arguments&&... arguments) {
    Add(std::make_unique<Animation>(std::forward<Arguments>(arguments)...));
  }

  /// A queue that was playing reports in the next frame that it has run empty.
  void CancelAll();

  /// Playing, or about to.
  bool IsBusy() const { return _isPlaying || !_animations.empty(); }
  /// How many are waiting.
  int Count() const { return static_cast<int>(_animations.size()); }

  void SetDebugSwitches(DebugSwitches switches) { _debug = switches; }
  void Trigger() { _trigger = true; }
  void LogInfo() const;

 protected:
  void OnUpdate() override;
  void OnDisabled() override { CancelAll(); }
  void OnDestroyed() override { CancelAll(); }

 private:
  void ReportStall();
  void BeginPlaying();
  void EndPlaying();
  void StartNext();
  void OnAnimationCompleted(GameAnimation& animation);
  GameAnimation& Retire(std::unique_ptr<GameAnimation> animation);
  std::string CurrentName() const;
  std::string WaitingNames(std::string_view separator) const;
  void Log(std::string_view line) const;
  void Log(std::string_view step, const GameAnimation& animation) const;

  GameViewRefs& _gameViewRefs;
  DebugSwitches _debug;
  bool _trigger = false;
  bool _isPlaying = false;
  std::deque<std::unique_ptr<GameAnimation>> _animations;
  std::unique_ptr<GameAnimation> _currentAnimation;
  /// Those that have ended are kept until the next update, since they end from within their own code.
  std::vector<std::unique_ptr<GameAnimation>> _retired;
  /// When the current animation started, on the game's clock, until its stall has been reported.
  Option<TimeSpan> _lastAnimTriggerTime;
};

}  // namespace pelmar
