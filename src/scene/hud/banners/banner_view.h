#pragma once

#include <string>

#include "scene/widgets/animator_view.h"

namespace pelmar {

/// A banner that a trigger shows, and that dismisses itself and then reports. Hiding cuts it short without a report.
class BannerView : public AnimatorView {
 public:
  static constexpr const char* kShow = "Show";
  static constexpr const char* kHide = "Hide";

  void Show() override {
    _animator.ResetTrigger(_hideKey);
    _animator.SetTrigger(_showKey);
  }
  void Hide() override { _animator.SetTrigger(_hideKey); }

 protected:
  explicit BannerView(Animator& animator) : AnimatorView(animator, kShow) {}

 private:
  std::string _hideKey = kHide;
};

}  // namespace pelmar
