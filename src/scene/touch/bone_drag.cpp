/*
 * Follows one bone from the touch that picks it up. Each call to Follow notes whether the bone is
 * still at home and lifts it at most once; TargetSide relies on that note, so Follow has to run
 * first after every move.
 */
#include "scene/touch/bone_drag.h"

#include <utility>

#include "scene/views/bones/bone_view.h"
#include "scene/views/game_layout.h"
#include "scene/views/sorting_layers.h"

namespace pelmar {
namespace {

/// A boneyard bone rises only once the finger has moved further than this.
constexpr float kLiftDistance = 2;
// Larger than the lift distance, so a boneyard bone moved by 2.5 has risen and still counts as
// tapped.
constexpr float kTapDistance = 3;

bool IsOverHand(const BoneView& view) {
  return view.Object().LocalPosition().y <= GameLayout::PlayOrReturnToHandThreshold;
}

}  // namespace

BoneDrag BoneDrag::FromHand(BoneView& view, DropTargets targets) {
  return {view, /*isFromBoneyard=*/false, std::move(targets)};
}

// With no targets, TargetSide gives `None` wherever the bone is let go.
BoneDrag BoneDrag::FromBoneyard(BoneView& view) { return {view, /*isFromBoneyard=*/true, {}}; }

BoneDrag::BoneDrag(BoneView& view, bool isFromBoneyard, DropTargets targets)
    : _view(&view),
      _isFromBoneyard(isFromBoneyard),
      _targets(std::move(targets)),
      _startPosition(view.Draggable().TouchPosition()) {}

void BoneDrag::Follow() {
  _isAtHome = _isFromBoneyard ? IsOverBoneyard(*_view) : IsOverHand(*_view);
  // A bone from the hand rises at the first call, however short the move.
  if (!_isLifted && (!_isFromBoneyard || DistanceMoved() > kLiftDistance)) Lift();
}

// Measured straight from the start, so a finger that wanders off and comes back counts as a tap.
bool BoneDrag::HasHardlyMoved() const { return DistanceMoved() < kTapDistance; }

BranchSide BoneDrag::TargetSide() const {
  // Home wins over any open end nearby.
  return _isAtHome ? BranchSide::None : _targets.ClosestTo(_view->Object().WorldPosition());
}

float BoneDrag::DistanceMoved() const { return Distance(_startPosition, _view->Draggable().TouchPosition()); }

void BoneDrag::Lift() {
  _isLifted = true;
  _view->SetShadow(BoneView::ShadowMode::AboveBoard);
  _view->SetScale(GameLayout::BoneViewScale::Selected);
  _view->SetEdgeContrastActive(false);
  BringToFront(*_view);
}

void BringToFront(BoneView& view) { view.SetLayerAndDepth(SortingLayer::kDraggedBone, 0); }

bool IsOverBoneyard(const BoneView& view) { return GameLayout::BoneyardRect.Contains(view.Object().LocalPosition()); }

}  // namespace pelmar
