#pragma once

#include "platform/runtime/event.h"
#include "platform/ui/input/touch_area.h"

namespace pelmar {

/// Something that the player works with the pointer. It draws nothing itself: its looks follow its events.
class Control : public TouchArea {
 public:
  Event<bool> PressedChanged;
  Event<bool> InteractableChanged;

  bool IsPressed() const { return _isPressed; }
  /// A control that is not interactable still shields what lies behind it.
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool interactable);

  void OnPointerDown(const PointerEvent&) override { SetPressed(_isInteractable); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnTap(const PointerEvent&) final;

 protected:
  explicit Control(Gestures gestures = Gestures::Taps) : TouchArea(gestures) {}

  /// Tapped while interactable.
  virtual void OnActivated() {}
  void OnDisabled() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);

  bool _isPressed = false;
  bool _isInteractable = true;
};

}  // namespace pelmar
