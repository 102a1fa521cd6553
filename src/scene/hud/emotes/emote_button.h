#pragma once

#include <functional>
#include <string>

#include "platform/ui/scene/component.h"

namespace pelmar {

class Button;
class Emote;
class Label;
struct EmoteTemplate;

using EmoteButtonClick = std::function<void(const std::string& emoteKey)>;

/// One button of the emote drawer. Its picture, if it gets one, is the only child of its object.
class EmoteButton : public Component {
 public:
  explicit EmoteButton(Button& button, Label* text = nullptr) : _button(button), _text(text) {}

  void SetImageEmoteButton(EmoteButtonClick click, const EmoteTemplate& emote);
  void SetTextEmoteButton(EmoteButtonClick click, const EmoteTemplate& emote);
  void SetEmoteButton(EmoteButtonClick click, const EmoteTemplate& emote);
  void Disable();

 protected:
  void OnEnabled() override;

 private:
  Button& _button;
  Label* _text;
  Handle<Emote> _picture;
  Subscription _tap;
};

}  // namespace pelmar
