#pragma once

#include <functional>

#include "platform/ui/scene/component.h"

namespace pelmar {

class Animator;

/// Lights up the end of a bone that has just scored.
class BoneHighlightUIAnimator : public Component {
 public:
  enum class Type { None, Top, Bottom, Double };

  static constexpr const char* kStateName = "State";
  static constexpr const char* kShowStateName = "Show";

  explicit BoneHighlightUIAnimator(Animator& animator) : _animator(animator) {}

  /// `completion` runs once, when the highlight ends or is stopped.
  void Play(Type type, std::function<void()> completion);
  void Stop();

  // Events of the highlight's clip.
  void AnimationCompleted() { SendCompletionHandler(); }
  void SendCompletionHandler();

 private:
  Animator& _animator;
  std::function<void()> _stateCompletion;
};

}  // namespace pelmar
