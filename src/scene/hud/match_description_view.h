#pragma once

#include "core/app/injected_behaviour.h"

namespace pelmar {

class Animator;
class CurrentMatch;
class Label;

/// The line at the top of the table that says what is being played, such as "FIVES to 150".
class MatchDescriptionView : public InjectedBehaviour {
 public:
  static constexpr const char* kShow = "Show";

  MatchDescriptionView(Animator& animator, SceneObject& blitzIcon, Label& matchInfoText)
      : _animator(animator), _blitzIcon(blitzIcon), _matchInfoText(matchInfoText) {}

  void SetDependencies(CurrentMatch& currentMatch);

  void Show();
  void Hide();

 protected:
  void OnDisabled() override { Hide(); }

 private:
  Animator& _animator;
  SceneObject& _blitzIcon;
  Label& _matchInfoText;
  CurrentMatch* _currentMatch = nullptr;
};

}  // namespace pelmar
