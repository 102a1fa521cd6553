/*
 * Binds one button to one emote. The picture and text variants dress the face first and then meet
 * in SetEmoteButton, which makes a tap pass the emote's key to the callback.
 */
#include "scene/hud/emotes/emote_button.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/scene/scene_object.h"
#include "platform/ui/visuals/label.h"
#include "services/emotes/emote.h"
#include "services/emotes/emote_library.h"

namespace pelmar {

void EmoteButton::SetImageEmoteButton(EmoteButtonClick click, const EmoteTemplate& emote) {
  Object().DestroyChildren();
  _picture = emote.Instantiate(Object());
  SetEmoteButton(std::move(click), emote);
}

void EmoteButton::SetTextEmoteButton(EmoteButtonClick click, const EmoteTemplate& emote) {
  if (_text) _text->SetText(emote.DisplayName);
  SetEmoteButton(std::move(click), emote);
}

void EmoteButton::SetEmoteButton(EmoteButtonClick click, const EmoteTemplate& emote) {
  // The key is copied into the handler, so a tap does not depend on the template still being
  // alive.
  _tap = _button.Clicked.Subscribe([click = std::move(click), key = emote.Key] {
    if (click) click(key);
  });
}

void EmoteButton::Disable() { _button.Object().SetActive(false); }

void EmoteButton::OnEnabled() {
  if (_picture) _picture->SetAsButtonGraphic();
}

}  // namespace pelmar
