#pragma once

#include "platform/runtime/event.h"
#include "platform/ui/input/touch_area.h"

namespace pelmar {

/// Something that the player works with the pointer. It draws nothing itself: its looks follow its events.
class Control : public TouchArea {
 public:
  Event<bool> PressedChanged;

  bool IsPressed() const { return _isPressed; }

  void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnTap(const PointerEvent&) final { OnActivated(); }

 protected:
  explicit Control(Gestures gestures = Gestures::Taps) : TouchArea(gestures) {}

  virtual void OnActivated() {}
  void OnDisabled() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);

  bool _isPressed = false;
};

}  // namespace pelmar
