#pragma once

#include "platform/runtime/event.h"
#include "platform/ui/input/touch_area.h"

namespace pelmar {

/// Something that the player works with the pointer. It draws nothing itself: its looks follow its events.
class Control : public TouchArea {
 public:
  Event<bool> PressedChanged;
  Event<bool> HoveredChanged;

  bool IsPressed() const { return _isPressed; }
  /// Under a mouse's pointer, which can click it.
  bool IsHovered() const { return _isHovered; }

  void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnTap(const PointerEvent&) final { OnActivated(); }
  void OnHover(bool isOver) override { SetHovered(isOver); }

 protected:
  explicit Control(Gestures gestures = Gestures::Taps) : TouchArea(gestures) {}

  virtual void OnActivated() {}
  void OnDisabled() override {
    SetPressed(false);
    SetHovered(false);
  }

 private:
  void SetPressed(bool pressed);
  void SetHovered(bool hovered);

  bool _isPressed = false;
  bool _isHovered = false;
};

}  // namespace pelmar
