#pragma once

#include <string_view>

#include "platform/ui/animation/animator.h"

namespace pelmar {

/// Lets a button set the parameters of an animator elsewhere in the scene.
class ButtonAnimTrigger : public Component {
 public:
  explicit ButtonAnimTrigger(Animator& animatorToCall) : _animatorToCall(animatorToCall) {}

  void SetBool(std::string_view boolName, bool value) { _animatorToCall.SetBool(boolName, value); }
  void SetTrigger(std::string_view triggerName) { _animatorToCall.SetTrigger(triggerName); }

 private:
  Animator& _animatorToCall;
};

}  // namespace pelmar
