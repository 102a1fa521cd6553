#pragma once

#include "scene/widgets/animator_view.h"

namespace pelmar {

/// The panel that the player draws from. It reports the end of both its showing and its hiding.
class BoneyardView : public AnimatorView {
 public:
  static constexpr const char* kShowKey = "Show";

  explicit BoneyardView(Animator& animator) : AnimatorView(animator, kShowKey) {}

  void Show() override { _animator.SetBool(_showKey, true); }
  void Hide() override { _animator.SetBool(_showKey, false); }
  bool IsShowing() const { return _animator.GetBool(_showKey); }
};

}  // namespace pelmar
