#pragma once

#include <string>

#include "platform/ui/animation/animator.h"
#include "scene/widgets/multiple_text.h"

namespace pelmar {

/// Says that the opponent is awaited, and for how much longer.
class WaitingForOpponentView : public Component {
 public:
  static constexpr const char* kIsVisible = "IsVisible";

  WaitingForOpponentView(Animator& animator, MultipleText& countdownText)
      : _animator(animator), _countdownText(countdownText) {}

  void Show() { _animator->SetBool(kIsVisible, true); }
  /// Forgets the time, as the next match may have no clock running. Safe while the scene is being torn down.
  void Hide() {
    if (!_animator) return;
    _animator->SetBool(kIsVisible, false);
    _countdownText.SetText("");
  }

  /// In whole seconds.
  void SetTime(int remainingTime) { _countdownText.SetText(std::to_string(remainingTime)); }

 private:
  Handle<Animator> _animator;
  MultipleText& _countdownText;
};

}  // namespace pelmar
