#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/ui/visuals/label.h"

namespace pelmar {

/// A button that reports its own text when it is tapped.
class LabeledButton : public Component {
 public:
  explicit LabeledButton(pelmar::Label& text) : _text(text) {}

  std::function<void(const std::string&)> OnTap;

  const std::string& Label() const { return _text.Text(); }
  void SetLabel(std::string label) { _text.SetText(std::move(label)); }

  void Tap() {
    if (OnTap) OnTap(Label());
  }

 private:
  void OnDestroyed() override { OnTap = nullptr; }

  pelmar::Label& _text;
};

}  // namespace pelmar
