/*
 * Takes an animation from start to a single end, by completion or cancel. Either way End drops the
 * running token, subscriptions and tasks before any hook runs, and callbacks from WhileRunning,
 * which hold the token weakly, fall silent.
 */
#include "scene/animations/game_animation.h"

#include <utility>

#include "core/logs/remote.h"
#include "platform/runtime/type_name.h"

namespace pelmar {

void GameAnimation::Start(GameViewRefs& gameViewRefs, CompletionHandler onComplete) {
  _started = true;
  _gameViewRefs = &gameViewRefs;
  _onComplete = std::move(onComplete);
  Run(gameViewRefs);
}

void GameAnimation::Complete() {
  // The exchange marks the end before any hook runs, so a nested call returns here.
  if (_canceled || std::exchange(_completed, true)) return;
  if (!_started) Remote::Log(*this, "Completed without starting", "");
  End();
  OnComplete();
  if (_onComplete) _onComplete(*this);
}

void GameAnimation::Cancel() {
  if (_completed || std::exchange(_canceled, true)) return;
  End();
  if (_started) OnCancel();
}

void GameAnimation::End() {
  _running.reset();
  _subscriptions.Clear();
  _tasks.CancelAll();
}

std::function<void()> GameAnimation::WhileRunning(std::function<void()> callback) const {
  return [running = std::weak_ptr(_running), callback = std::move(callback)] {
    if (!running.expired()) callback();
  };
}

std::string GameAnimation::ToString() const { return TypeName(typeid(*this)); }

}  // namespace pelmar
