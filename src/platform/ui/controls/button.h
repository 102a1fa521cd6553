#pragma once

#include <functional>

#include "platform/ui/controls/control.h"

namespace pelmar {

/// Reports a tap.
class Button : public Control {
 public:
  Event<> Clicked;

  /// Binds the click for the button's life. A listener that may go before the button subscribes to `Clicked` instead.
  Button& OnClick(std::function<void()> listener) {
    Keep(Clicked.Subscribe(std::move(listener)));
    return *this;
  }

 protected:
  void OnActivated() override { Clicked.Raise(); }
};

}  // namespace pelmar
