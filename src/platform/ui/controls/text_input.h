#pragma once

#include <string>

#include "platform/ui/controls/control.h"
#include "platform/ui/input/input_router.h"

namespace pelmar {

class Label;

/// One line of text that the player types, shown on a label. A press on it takes the keyboard; one elsewhere gives it
/// up.
class TextInput : public Control {
 public:
  /// `placeholder` is active while there is no text.
  explicit TextInput(Label& label, SceneObject* placeholder = nullptr) : _label(label), _placeholder(placeholder) {}

  Event<const std::string&> TextChanged;
  /// Enter was pressed.
  Event<const std::string&> Submitted;
  Event<bool> FocusChanged;

  const std::string& Text() const;
  void SetText(std::string text);

 protected:
  void OnCreated() override;
  void OnDisabled() override;
  void Compose(Composition& composition, const Appearance& appearance) override;

 private:
  void SetFocused(bool focused);
  void OnText(const std::string& typed);
  void OnKey(EditKey key);
  /// In the label's frame.
  Rect Caret() const;

  Label& _label;
  SceneObject* _placeholder;
  bool _isFocused = false;
};

}  // namespace pelmar
