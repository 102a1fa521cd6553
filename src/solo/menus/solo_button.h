#pragma once

#include "platform/ui/animation/animator.h"

namespace pelmar {

/// A button of the menus that plays a flourish when it is tapped.
class SoloButton : public Component {
 public:
  static constexpr const char* kTapped = "Tapped";

  explicit SoloButton(Animator& animator) : _animator(animator) {}

  void OnTapped() { _animator.SetTrigger(kTapped); }

 private:
  Animator& _animator;
};

}  // namespace pelmar
