#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/subscription.h"
#include "platform/runtime/task.h"

namespace pelmar {

class GameViewRefs;

/// One step of what the screen shows of a game. The queue starts it, and it says itself when it has finished.
class GameAnimation {
 public:
  using CompletionHandler = std::function<void(GameAnimation&)>;

  GameAnimation(const GameAnimation&) = delete;
  GameAnimation& operator=(const GameAnimation&) = delete;
  virtual ~GameAnimation() = default;

  bool Started() const { return _started; }
  bool Canceled() const { return _canceled; }
  bool Completed() const { return _completed; }

  /// It may complete before this returns. A cancelled animation never calls `onComplete`.
  void Start(GameViewRefs& gameViewRefs, CompletionHandler onComplete);
  /// Ignored after a cancel.
  void Complete();
  /// Ignored after completion.
  void Cancel();

  /// The name of its class.
  std::string ToString() const;

 protected:
  GameAnimation() = default;

  virtual void Run(GameViewRefs& gameViewRefs) = 0;
  /// Only for an animation that has started.
  virtual void OnCancel() {}
  virtual void OnComplete() {}

  /// What `Run` was given.
  GameViewRefs& Views() const { return *_gameViewRefs; }

  /// For a callback that a view keeps: it does nothing once the animation has completed, been cancelled or gone.
  std::function<void()> WhileRunning(std::function<void()> callback) const;
  /// Such a callback that completes the animation.
  std::function<void()> Completion() {
    return WhileRunning([this] { Complete(); });
  }

  /// Both end when the animation completes or is cancelled.
  Subscriptions _subscriptions;
  TaskScope _tasks;

 private:
  void End();

  bool _started = false;
  bool _canceled = false;
  bool _completed = false;
  GameViewRefs* _gameViewRefs = nullptr;
  CompletionHandler _onComplete;
  std::shared_ptr<const void> _running = std::make_shared<bool>();
};

}  // namespace pelmar
