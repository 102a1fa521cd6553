#pragma once

#include "rules/bones/bone_list.h"
#include "scene/animations/bones/bone_move.h"

namespace pelmar {

class GameViewRefs;

/// The opponent's hand while it holds a given number of bones: its slots, and the ways into and out of them.
class OpponentsHand {
 public:
  OpponentsHand(GameViewRefs& views, int count) : _views(views), _count(count) {}

  BoneView::PlacementInfo Slot(int index) const;

  /// Whatever its parent, as long as that is not scaled.
  void PutOverSlot(BoneView& view, int index) const;
  /// Leaves alone a bone that belongs to another place.
  void PutOnSlot(BoneView& view, int index) const;
  void PutOnSlots(const BoneList& bones) const;

  BoneMove MoveToSlot(int index) const;
  /// To below the hand, and from there up into the slot with a spring.
  BoneMove MoveInFromBelow(BoneView& view, int index) const;
  Tween GetOpponentBoneAnimatingIn(BoneView& view, int index) const;
  Tween PullOut(BoneView& view, int index, float seconds) const;

 private:
  Vec2 Size() const;
  /// The hand's origin as the bone's parent sees it.
  Vec2 OriginFor(const BoneView& view) const;

  GameViewRefs& _views;
  int _count;
};

}  // namespace pelmar
