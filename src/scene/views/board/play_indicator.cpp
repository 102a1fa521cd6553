/*
 * Lays the indicator over the bone at the head of a branch by copying its local position, rotation
 * and scale, which match because both share a parent.
 */
#include "scene/views/board/play_indicator.h"

#include "rules/board/board.h"
#include "scene/views/bones/bone_views.h"

namespace pelmar {

void PlayIndicator::ShowOnBranchSide(BranchSide branch, const Board& board) {
  const auto head = board.HeadAtBranchSide(branch);
  const BoneView* view = head ? _boneViews.BoneViewForBone(head->Bone) : nullptr;
  // Leaves the indicator as it was, so one that is already showing stays where it is.
  if (view == nullptr) return;
  Object().SetActive(true);
  Object().SetLocalPosition(view->Object().LocalPosition());
  Object().SetRotation(view->Rotation());
  Object().SetScale(view->Scale());
}

void PlayIndicator::Hide() { Object().SetActive(false); }

}  // namespace pelmar
