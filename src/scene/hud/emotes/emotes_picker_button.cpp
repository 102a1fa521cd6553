/*
 * Opens the emote drawer on a tap, and shows the button only if the current match is blitz. The
 * tap is bound in the constructor, but Show reads the injected match, so SetDependencies must come
 * first.
 */
#include "scene/hud/emotes/emotes_picker_button.h"

#include "match/current_match.h"
#include "match/match_extensions.h"
#include "platform/ui/controls/button.h"
#include "scene/hud/emotes/emotes_picker.h"

namespace pelmar {

EmotesPickerButton::EmotesPickerButton(Button& button, Animator& animator, EmotesPicker& emotesPicker)
    : _animator(animator) {
  _subscriptions += button.Clicked.Subscribe([&emotesPicker] { emotesPicker.ShowEmoteDrawer(); });
}

void EmotesPickerButton::SetDependencies(CurrentMatch& currentMatch) {
  _currentMatch = &currentMatch;
  OnDependenciesSet();
}

void EmotesPickerButton::Show() {
  _animator.SetBool(ShowAnimKey, MatchExtensions::IsType(_currentMatch->Match(), MatchType::Blitz));
}

}  // namespace pelmar
