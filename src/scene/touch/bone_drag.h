#pragma once

#include "scene/touch/drop_targets.h"

namespace pelmar {

class BoneView;

/// One bone under the player's finger, from being picked up to being let go.
class BoneDrag {
 public:
  static BoneDrag FromHand(BoneView& view, DropTargets targets);
  static BoneDrag FromBoneyard(BoneView& view);

  /// Takes note of a move of the finger, and lifts the bone at the first real one.
  void Follow();

  BoneView& View() const { return *_view; }
  bool IsFromBoneyard() const { return _isFromBoneyard; }
  /// Still over the hand or the boneyard that it came from.
  bool IsAtHome() const { return _isAtHome; }
  /// So little that the player meant a tap.
  bool HasHardlyMoved() const;
  /// The side on which the bone would be played if it were let go now, or `None`.
  BranchSide TargetSide() const;

 private:
  BoneDrag(BoneView& view, bool isFromBoneyard, DropTargets targets);

  float DistanceMoved() const;
  void Lift();

  BoneView* _view;
  bool _isFromBoneyard;
  DropTargets _targets;
  Vec2 _startPosition;
  bool _isAtHome = true;
  bool _isLifted = false;
};

/// Draws the bone over all the others.
void BringToFront(BoneView& view);

/// Judged by the bone's position within its own parent.
bool IsOverBoneyard(const BoneView& view);

}  // namespace pelmar
