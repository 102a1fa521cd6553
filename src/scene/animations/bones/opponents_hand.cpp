/*
 * Computes where the opponent's bones lie for a fixed bone count, and builds the moves and tweens
 * between those places. Slot is the common source for direct placement, MoveToSlot and the spring.
 * Positions are relative to the hand, so a bone that may have another parent is shifted by
 * OriginFor.
 */
#include "scene/animations/bones/opponents_hand.h"

#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hands/bad_guy_bone_position.h"
#include "scene/views/sorting_layers.h"

namespace pelmar {
namespace {

constexpr float kSpringSeconds = 0.5f;

}  // namespace

Vec2 OpponentsHand::Size() const { return _views.OpponentHand().Size(); }

// Subtracts world positions without dividing by a scale: a hand at y 500 and a parent at y 100
// give 400.
Vec2 OpponentsHand::OriginFor(const BoneView& view) const {
  return _views.OpponentHand().WorldPosition() - view.Object().Parent()->WorldPosition();
}

BoneView::PlacementInfo OpponentsHand::Slot(int index) const {
  return {.position = BadGuyBonePosition::PositionInHand(index, _count, Size()),
          .sortingLayer = SortingLayer::kOpponentsHand,
          .depth = BoneView::GetOpponentBoneDepth(index),
          .scale = GameLayout::BoneViewScale::BadGuyHand};
}

BoneMove OpponentsHand::MoveToSlot(int index) const {
  return {.Parent = _views.OpponentHand(),
          .Placement = Slot(index),
          .Facing = BoneView::FacingMode::FaceDown,
          .Sound = AudioHapticKey::BoneToHandOpponent};
}

BoneMove OpponentsHand::MoveInFromBelow(BoneView& view, int index) const {
  BoneMove move = MoveToSlot(index);
  // The spring aims at the slot itself, so the position set below only decides where it starts.
  move.After = GetOpponentBoneAnimatingIn(view, index);
  move.Placement.position = BadGuyBonePosition::PositionForAnimatingToHand(index, _count, Size());
  return move;
}

Tween OpponentsHand::GetOpponentBoneAnimatingIn(BoneView& view, int index) const {
  return Tween(kSpringSeconds, Ease::BackOut).To(view.PositionProperty(), Slot(index).position);
}

void OpponentsHand::PutOverSlot(BoneView& view, int index) const {
  view.UpdateWithPlacement(Slot(index));
  // The placement has just overwritten the position with hand coordinates, so the offset must come
  // second.
  view.SetPosition(view.Position() + OriginFor(view));
}

void OpponentsHand::PutOnSlot(BoneView& view, int index) const {
  if (view.IsChildOf(_views.OpponentHand())) PutOverSlot(view, index);
}

void OpponentsHand::PutOnSlots(const BoneList& bones) const {
  for (int index = 0; index < bones.Size(); ++index) PutOnSlot(_views.BoneViews()[bones[index]], index);
}

Tween OpponentsHand::PullOut(BoneView& view, int index, float seconds) const {
  const Vec2 pulledOut = BadGuyBonePosition::PositionForAnimatingOutOfHand(index, _count, Size());
  // The target is fixed when the tween is built, but the layer changes only once it starts.
  return Tween(seconds, Ease::SineInOut).To(view.PositionProperty(), OriginFor(view) + pulledOut).OnStart([&view] {
    view.SetSortingLayer(SortingLayer::kOpponentsHand);
  });
}

}  // namespace pelmar
