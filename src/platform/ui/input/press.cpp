/*
 * Follows one pointer from down to up and turns its moves into callbacks for a tap area and a drag
 * area. Once the press becomes a drag it stays one, and a tap area that differs from the drag area
 * is let go. Every callback goes through `Tell`, which skips an expired handle.
 */
#include "platform/ui/input/press.h"

#include "platform/runtime/errors.h"

namespace pelmar {

Press::Press(Vec2 position, TouchArea* tapArea, TouchArea* dragArea)
    : _event{.Position = position, .PressPosition = position}, _tapArea(tapArea), _dragArea(dragArea) {
  TellBoth(&TouchArea::OnPointerDown);
}

void Press::Move(Vec2 position) {
  if (position == _event.Position) return;
  _event.Delta = position - std::exchange(_event.Position, position);
  // Measured from where the press began, not from the last move, so slow steps add up: three moves
  // of 4 one way make 12 and start the drag.
  if (!_isDragging && Distance(_event.PressPosition, position) >= kDragThreshold) BeginDrag();
  if (_isDragging) TellIfRunning(_dragArea, &TouchArea::OnDrag);
}

void Press::Lift(const TouchArea* tapAreaBelow) {
  _event.Delta = {0, 0};
  // Whatever follows a drag one event late catches up here, so that a quick flick ends where it was let go.
  if (_isDragging) TellIfRunning(_dragArea, &TouchArea::OnDrag);
  End();
  // `End` leaves `_isDragging` as it was, so a finished drag cannot also count as a tap.
  if (!_isDragging && _tapArea.Get() == tapAreaBelow) TellIfRunning(_tapArea, &TouchArea::OnTap);
}

void Press::Cancel() {
  _event.Delta = {0, 0};
  _event.IsCancelled = true;
  End();
}

void Press::BeginDrag() {
  _isDragging = true;
  // Emptying `_tapArea` keeps `End` from sending it a second `OnPointerUp`.
  if (_tapArea != _dragArea) Tell(std::exchange(_tapArea, {}), &TouchArea::OnPointerUp);
  TellIfRunning(_dragArea, &TouchArea::OnBeginDrag);
}

void Press::End() {
  if (_isDragging) Tell(_dragArea, &TouchArea::OnEndDrag);
  TellBoth(&TouchArea::OnPointerUp);
}

void Press::Tell(const Handle<TouchArea>& area, void (TouchArea::*callback)(const PointerEvent&)) const {
  if (area) RunReportingErrors([&] { (*area.*callback)(_event); });
}

void Press::TellIfRunning(const Handle<TouchArea>& area, void (TouchArea::*callback)(const PointerEvent&)) const {
  if (area && area->IsActiveAndEnabled()) Tell(area, callback);
}

void Press::TellBoth(void (TouchArea::*callback)(const PointerEvent&)) const {
  Tell(_tapArea, callback);
  if (_dragArea != _tapArea) Tell(_dragArea, callback);
}

}  // namespace pelmar
