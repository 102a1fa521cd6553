/*
 * Edits a label's text from the stage's keyboard events, with the label holding the only copy.
 * `OnCreated` subscribes to the input router, focus decides whether typed text and keys are acted
 * on, and edits go through `SetText`, which keeps the placeholder and listeners up to date.
 */
#include "platform/ui/controls/text_input.h"

#include <algorithm>

#include "platform/ui/drawing/utf8.h"
#include "platform/ui/scene/stage.h"
#include "platform/ui/visuals/label.h"

namespace pelmar {

namespace {

constexpr float kCaretWidth = 4;

bool IsControlCharacter(char32_t letter) { return letter < U' ' || letter == U'\x7F'; }

}  // namespace

const std::string& TextInput::Text() const { return _label.Text(); }

void TextInput::SetText(std::string text) {
  if (text == Text()) return;
  // Has to come before the move below, after which `text` can no longer be relied on.
  if (_placeholder) _placeholder->SetActive(text.empty());
  _label.SetText(std::move(text));
  TextChanged.Raise(Text());
}

void TextInput::OnCreated() {
  if (_placeholder) _placeholder->SetActive(Text().empty());
  InputRouter& input = GetStage().Input();
  Keep(input.Pressed.Subscribe([this](const TouchArea* area) { SetFocused(area == this); }));
  Keep(input.TextTyped.Subscribe([this](const std::string& typed) { OnText(typed); }));
  Keep(input.KeyPressed.Subscribe([this](EditKey key) { OnKey(key); }));
}

void TextInput::OnDisabled() {
  Control::OnDisabled();
  SetFocused(false);
}

void TextInput::SetFocused(bool focused) {
  if (focused == _isFocused) return;
  Change(_isFocused, focused);
  FocusChanged.Raise(focused);
}

void TextInput::OnText(const std::string& typed) {
  if (!_isFocused) return;
  std::u32string letters = DecodeUtf8(typed);
  // This may leave nothing, in which case `SetText` sees the same text and raises no event.
  std::erase_if(letters, IsControlCharacter);
  SetText(Text() + EncodeUtf8(letters));
}

void TextInput::OnKey(EditKey key) {
  if (!_isFocused) return;
  // Passes a copy, since a listener may change the field while others still read the reference.
  if (key == EditKey::Enter) return Submitted.Raise(std::string(Text()));
  const std::u32string letters = DecodeUtf8(Text());
  // Drops a whole code point, not a byte, so the text stays valid UTF-8.
  if (!letters.empty()) SetText(EncodeUtf8(letters.substr(0, letters.size() - 1)));
}

void TextInput::Compose(Composition& composition, const Appearance& appearance) {
  Control::Compose(composition, appearance);
  if (!_isFocused) return;
  Appearance caret = appearance;
  caret.Bounds = Caret();
  // The bounds are in the label's frame, so the label's transform must go with them.
  caret.ToCanvas = _label.Object().ToWorld();
  ++caret.Order.Depth;  // Over the backdrop of the field, which may be a child.
  composition.Draw(BoxShape{_label.GetColor()}, caret);
}

Rect TextInput::Caret() const {
  const Rect box = _label.Object().Bounds();
  const float width = std::min(_label.Measure(box.Width).x, box.Width);
  // The share places the free space: in a box 200 wide, text 80 wide with a share of 0.5 ends at
  // 60 + 80 = 140.
  const float end = box.X + (box.Width - width) * ShareOnTheLeft(_label.Style().Align) + width;
  return Rect::FromCenterAndSize({end + kCaretWidth, box.Center().y}, {kCaretWidth, _label.Style().Size});
}

}  // namespace pelmar
