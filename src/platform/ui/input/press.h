#pragma once

#include "platform/ui/input/touch_area.h"
#include "platform/ui/scene/handle.h"

namespace pelmar {

/// One pointer from going down to coming up, which makes a tap or a drag but never both.
class Press {
 public:
  /// How far the pointer moves, in canvas units, before the press is a drag.
  static constexpr float kDragThreshold = 10;

  /// Tells the two areas, either of which may be null, that the pointer is down.
  Press(Vec2 position, TouchArea* tapArea, TouchArea* dragArea);

  /// The area that was pressed, for as long as the pointer has not moved at all.
  TouchArea* HeldArea() const { return _event.Position == _event.PressPosition ? _tapArea.Get() : nullptr; }

  void Move(Vec2 position);
  /// `tapAreaBelow` is the area that a tap would reach where the pointer is now.
  void Lift(const TouchArea* tapAreaBelow);
  void Cancel();

 private:
  void BeginDrag();
  void End();
  void Tell(const Handle<TouchArea>& area, void (TouchArea::*callback)(const PointerEvent&)) const;
  void TellIfRunning(const Handle<TouchArea>& area, void (TouchArea::*callback)(const PointerEvent&)) const;
  void TellBoth(void (TouchArea::*callback)(const PointerEvent&)) const;

  PointerEvent _event;
  Handle<TouchArea> _tapArea;
  Handle<TouchArea> _dragArea;
  bool _isDragging = false;
};

}  // namespace pelmar
