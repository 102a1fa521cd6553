#pragma once

#include "platform/ui/visuals/label.h"
#include "scene/widgets/animator_view.h"

namespace pelmar {

/// A count in a dot, which shows only while the count is above zero.
class NumberedBadge : public AnimatorView {
 public:
  NumberedBadge(Animator& animator, std::string showKey, Label& counterText)
      : AnimatorView(animator, std::move(showKey)), _counterText(counterText) {}

  int Number() const { return _number; }
  void SetNumber(int number);

  void Show() override { SetShowing(true); }
  void Hide() override { SetShowing(false); }

  /// Called by the badge's animation.
  void TriggerAudioHaptic();

 private:
  void Layout();
  void SetShowing(bool showing);

  Label& _counterText;
  bool _isShowing = false;
  int _number = 0;
};

/// A coral badge on the upper right corner of `owner`. Its label is named `name`.
NumberedBadge& BuildNumberedBadge(SceneObject& owner, std::string name);

}  // namespace pelmar
