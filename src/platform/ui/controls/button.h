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
  /// The same for a method of a component that lasts as long as the button.
  template <class Receiver, class Owner>
  Button& OnClick(Receiver& receiver, void (Owner::*method)()) {
    return OnClick([&receiver, method] { (receiver.*method)(); });
  }

 protected:
  void OnActivated() override { Clicked.Raise(); }
};

}  // namespace pelmar
