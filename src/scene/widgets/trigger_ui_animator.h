#pragma once

#include <string>

#include "platform/ui/animation/animator.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

/// Starts and stops the animation of some content by one flag.
class TriggerUIAnimator : public Component {
 public:
  TriggerUIAnimator(Animator& animator, SceneObject& content, std::string triggerName)
      : _animator(animator), _content(content), _triggerName(std::move(triggerName)) {}

  void Play() { _animator.SetBool(_triggerName, true); }

  /// Does nothing while the content is switched off.
  void Stop() {
    if (_content.IsActive()) _animator.SetBool(_triggerName, false);
  }

 private:
  Animator& _animator;
  SceneObject& _content;
  std::string _triggerName;
};

}  // namespace pelmar
