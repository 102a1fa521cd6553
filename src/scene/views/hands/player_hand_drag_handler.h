#pragma once

#include "platform/ui/input/touch_area.h"

namespace pelmar {

class Draggable;
class PlayersHand;

/// Takes every touch over the player's hand, and decides whether it scrolls the strip or lifts a bone out of it.
/// A scroll that the finger then carries clearly upward, further than it has gone sideways, becomes a lift after all:
/// the first few units of a quick diagonal drag often lean the other way.
class PlayerHandDragHandler : public TouchArea {
 public:
  enum class DragDirection { Vertically, Horizontally, None };

  explicit PlayerHandDragHandler(PlayersHand& playersHand)
      : TouchArea(Gestures::TapsAndDrags), _playersHand(playersHand) {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void ChooseDirection(const PointerEvent& event);
  DragDirection DirectionOf(const PointerEvent& event) const;
  bool HasTurnedUpward(const PointerEvent& event) const;
  void TurnIntoLift(const PointerEvent& event);
  void Lift(const PointerEvent& event);
  /// Of bones that overlap there, the one that is seen.
  Draggable* BoneAt(Vec2 point) const;

  PlayersHand& _playersHand;
  Draggable* _draggingBoneView = nullptr;
  /// Under the finger when the drag began, before any scroll moved the strip.
  Draggable* _pressedBoneView = nullptr;
  DragDirection _dragDirection = DragDirection::None;
  /// How far the finger has moved sideways since the drag began, there and back alike.
  float _sidewaysTravel = 0;
};

}  // namespace pelmar
