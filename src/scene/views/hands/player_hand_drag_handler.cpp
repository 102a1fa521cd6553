#include "scene/views/hands/player_hand_drag_handler.h"

#include <cmath>
#include <utility>

#include "scene/views/game_layout.h"
#include "scene/views/hands/players_hand.h"

namespace pelmar {
namespace {

/// A shorter move says too little about its direction.
constexpr float kStartDragDistance = 0.2f * GameLayout::kHandBoneWidth;

}  // namespace

void PlayerHandDragHandler::OnPointerDown(const PointerEvent&) {
  if (_dragDirection == DragDirection::Horizontally) _playersHand.OnTapDown();
}

void PlayerHandDragHandler::OnBeginDrag(const PointerEvent& event) {
  if (_draggingBoneView != nullptr) return;
  _dragDirection = DragDirection::None;
  _sidewaysTravel = 0;
  _pressedBoneView = BoneAt(event.PressPosition);
  ChooseDirection(event);
}

void PlayerHandDragHandler::OnDrag(const PointerEvent& event) {
  _sidewaysTravel += std::abs(Object().OffsetFromWorld(event.Delta).x);
  if (_dragDirection == DragDirection::None) ChooseDirection(event);
  if (HasTurnedUpward(event)) TurnIntoLift(event);
  if (_dragDirection == DragDirection::Horizontally) _playersHand.OnDrag(event);
  if (_draggingBoneView != nullptr) _draggingBoneView->OnDrag(event);
}

void PlayerHandDragHandler::OnEndDrag(const PointerEvent& event) {
  if (_dragDirection == DragDirection::Horizontally) _playersHand.OnEndDrag(event);
  _pressedBoneView = nullptr;
  if (Draggable* lifted = std::exchange(_draggingBoneView, nullptr)) lifted->OnEndDrag(event);
}

void PlayerHandDragHandler::ChooseDirection(const PointerEvent& event) {
  _dragDirection = DirectionOf(event);
  if (_dragDirection == DragDirection::Horizontally) _playersHand.OnBeginDrag(event);
  if (_dragDirection == DragDirection::Vertically) Lift(event);
}

PlayerHandDragHandler::DragDirection PlayerHandDragHandler::DirectionOf(const PointerEvent& event) const {
  if (!_playersHand.CanScroll()) return DragDirection::Vertically;
  const Vec2 move = Object().OffsetFromWorld(event.Position - event.PressPosition);
  if (Length(move) < kStartDragDistance) return DragDirection::None;
  return std::abs(move.y) > std::abs(move.x) ? DragDirection::Vertically : DragDirection::Horizontally;
}

bool PlayerHandDragHandler::HasTurnedUpward(const PointerEvent& event) const {
  // Over a bone that could not be lifted anyway, as on the opponent's turn, the scroll goes on.
  if (_dragDirection != DragDirection::Horizontally || !_pressedBoneView || !_pressedBoneView->TouchEnabled()) {
    return false;
  }
  // Against all the way that the finger has gone sideways, and as far up as a first move must go to tell its
  // direction: a scroll to and fro that comes back a little higher lifts nothing.
  const float rise = Object().OffsetFromWorld(event.Position - event.PressPosition).y;
  return rise >= kStartDragDistance && rise > _sidewaysTravel;
}

void PlayerHandDragHandler::TurnIntoLift(const PointerEvent& event) {
  _playersHand.StopDragging();
  _dragDirection = DragDirection::Vertically;
  Lift(event);
}

void PlayerHandDragHandler::Lift(const PointerEvent& event) {
  _draggingBoneView = _pressedBoneView;
  if (_draggingBoneView != nullptr) _draggingBoneView->OnBeginDrag(event);
}

Draggable* PlayerHandDragHandler::BoneAt(Vec2 point) const {
  const BoneView* foremost = nullptr;
  for (const BoneView* view : Object().FindAll<BoneView>()) {
    const bool isInFront = foremost == nullptr || view->Depth() >= foremost->Depth();
    if (isInFront && view->Object().ContainsWorldPoint(point)) foremost = view;
  }
  return foremost != nullptr ? &foremost->Draggable() : nullptr;
}

}  // namespace pelmar
