#pragma once

#include "platform/runtime/event.h"
#include "platform/ui/input/touch_area.h"

namespace pelmar {

/// Lets a finger carry a bone, and tells whoever decides what that means. Touch starts off.
class Draggable : public TouchArea {
 public:
  // Raised for every bone.
  static Event<Draggable&>& OnStartDrag();
  /// Raised before the bone moves.
  static Event<Draggable&>& OnDragging();
  static Event<Draggable&>& OnStopDrag();
  static Event<Draggable&>& OnTap();

  Draggable() : TouchArea(Gestures::TapsAndDrags) {}

  /// On the canvas.
  Vec2 TouchPosition() const { return _touchPosition; }
  bool IsDragging() const { return _isDragging; }
  /// The last drag ended because the pointer was lost, not because the player let go.
  bool WasLost() const { return _wasLost; }

  bool TouchEnabled() const { return _touchEnabled; }
  /// While off, touches pass through the bone. Turning it off ends a drag without an event.
  void SetTouchEnabled(bool enabled);
  /// Ends a drag without an event.
  void CancelDrag() { _isDragging = false; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnTap(const PointerEvent& event) override;

 protected:
  void OnCreated() override { SetTouchEnabled(false); }

 private:
  Vec2 _touchPosition{0, 0};
  bool _isDragging = false;
  bool _touchEnabled = false;
  bool _wasLost = false;
};

}  // namespace pelmar
