#pragma once

#include <algorithm>

#include "platform/ui/animation/animator.h"

namespace pelmar {

/// One player's bar, which fills as the turn runs out.
class BlitzTimerBar : public Component {
 public:
  static constexpr const char* ShowKey = "show";
  static constexpr const char* WarningKey = "flashing";
  static constexpr const char* FillKey = "fill";

  explicit BlitzTimerBar(Animator& animator) : _animator(animator) {}

  bool IsShowing() const { return _animator.GetBool(ShowKey); }
  void SetShowing(bool showing) { _animator.SetBool(ShowKey, showing); }

  bool IsWarning() const { return _animator.GetBool(WarningKey); }
  void SetWarning(bool warning) { _animator.SetBool(WarningKey, warning); }

  float Fill() const { return _animator.GetFloat(FillKey); }
  /// Kept within 0 and 1; what is no number counts as 0.
  void SetFill(float fill) { _animator.SetFloat(FillKey, fill > 0 ? std::min(fill, 1.f) : 0); }

 private:
  Animator& _animator;
};

}  // namespace pelmar
