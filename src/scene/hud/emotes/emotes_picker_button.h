/*
 * Declares a button that gets its drawer at construction, while the match that decides whether it
 * appears is injected later.
 */
#pragma once

#include "core/app/injected_behaviour.h"
#include "platform/ui/animation/animator.h"

namespace pelmar {

class Button;
class CurrentMatch;
class EmotesPicker;

/// Opens the emote drawer.
class EmotesPickerButton : public InjectedBehaviour {
 public:
  static constexpr const char* ShowAnimKey = "Show";

  EmotesPickerButton(Button& button, Animator& animator, EmotesPicker& emotesPicker);

  void SetDependencies(CurrentMatch& currentMatch);

  /// Only in a blitz match.
  void Show();
  void Hide() { _animator.SetBool(ShowAnimKey, false); }

 private:
  Animator& _animator;
  // Null until SetDependencies runs. Show relies on it, and Hide does not.
  CurrentMatch* _currentMatch = nullptr;
};

}  // namespace pelmar
