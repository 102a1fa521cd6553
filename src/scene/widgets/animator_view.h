#pragma once

#include <string>

#include "platform/runtime/event.h"
#include "platform/ui/animation/animator.h"

namespace pelmar {

/// The base of a panel that an animator shows and hides, and that tells when its animation has ended.
class AnimatorView : public Component {
 public:
  Event<> AnimationCompleted;

  virtual void Show() = 0;
  virtual void Hide() = 0;

  /// Called by the panel's animation at its end.
  void AnimationFinished() {
    AnimationCompletionHandler();
    AnimationCompleted.Raise();
  }

 protected:
  AnimatorView(Animator& animator, std::string showKey) : _animator(animator), _showKey(std::move(showKey)) {}

  virtual void AnimationCompletionHandler() {}

  Animator& _animator;
  std::string _showKey;
};

}  // namespace pelmar
