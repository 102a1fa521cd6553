#pragma once

#include "platform/ui/scene/component.h"
#include "platform/ui/visuals/label.h"

namespace pelmar {

/// A number on a label that can count up to its next value.
class TallyAnimator : public Component {
 public:
  /// Points a second.
  static constexpr float kDefaultSpeed = 85;

  explicit TallyAnimator(Label& tallyText, float animateSpeed = kDefaultSpeed)
      : _tallyText(tallyText), _animateSpeed(animateSpeed) {}

  /// Shows the amount at once; during a count it becomes the count's target.
  void Set(int amount);
  /// Counts up to the amount. Ignored during a count.
  void Play(int amount);

  /// Both show the total at once.
  void ForceStopAnimation();
  void FinishAnimation();

 private:
  Task<> CountUp();
  int Step() const;
  void ShowValue(int value);

  Label& _tallyText;
  float _animateSpeed;
  int _currentValue = 0;
  int _total = 0;
  bool _isAnimating = false;
};

}  // namespace pelmar
