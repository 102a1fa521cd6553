/*
 * Turns the touch area's pointer calls into four events shared by all bones, each raised with the
 * bone concerned. A drag lasts while _isDragging holds; once CancelDrag clears it, further moves
 * and the release are ignored.
 */
#include "scene/views/bones/draggable.h"

#include "platform/ui/scene/scene_object.h"

namespace pelmar {
namespace {

Event<Draggable&> startedDrag, dragging, stoppedDrag, tapped;

}  // namespace

Event<Draggable&>& Draggable::OnStartDrag() { return startedDrag; }
Event<Draggable&>& Draggable::OnDragging() { return dragging; }
Event<Draggable&>& Draggable::OnStopDrag() { return stoppedDrag; }
Event<Draggable&>& Draggable::OnTap() { return tapped; }

void Draggable::SetTouchEnabled(bool enabled) {
  _touchEnabled = enabled;
  SetEnabled(enabled);
  if (!enabled) CancelDrag();
}

void Draggable::OnBeginDrag(const PointerEvent& event) {
  if (!_touchEnabled) return;
  _isDragging = true;
  _touchPosition = event.Position;
  OnStartDrag().Raise(*this);
}

void Draggable::OnDrag(const PointerEvent& event) {
  if (!_isDragging) return;
  _touchPosition = event.Position;
  OnDragging().Raise(*this);
  // A handler of OnDragging may have cancelled the drag, so the flag is read again before the bone
  // moves.
  if (_isDragging) Object().SetWorldPosition(_touchPosition);
}

void Draggable::OnEndDrag(const PointerEvent& event) {
  if (!_isDragging) return;
  _isDragging = false;
  // Set before the event, so that its handlers can ask WasLost.
  _wasLost = event.IsCancelled;
  OnStopDrag().Raise(*this);
}

void Draggable::OnTap(const PointerEvent&) {
  if (_touchEnabled) OnTap().Raise(*this);
}

}  // namespace pelmar
