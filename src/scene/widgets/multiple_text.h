#pragma once

#include <string>
#include <vector>

#include "platform/ui/visuals/label.h"

namespace pelmar {

/// One text shown on several labels, such as a word and its shadow.
class MultipleText : public Component {
 public:
  explicit MultipleText(std::vector<Label*> textArray) : _textArray(std::move(textArray)) {}
  explicit MultipleText(Label& only) : _textArray{&only} {}

  void SetText(const std::string& text) {
    for (Label* label : _textArray) label->SetText(text);
  }

 private:
  std::vector<Label*> _textArray;
};

}  // namespace pelmar
