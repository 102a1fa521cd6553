#include "scene/touch/drop_targets.h"

#include <algorithm>

#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"

namespace pelmar {

DropTargets::DropTargets(Bone bone, const Board& board, const BoneViews& boneViews) {
  for (BranchSide side : kWalkOrder) {
    const auto head = board.HeadAtBranchSide(side);
    if (head && bone.MatchesHead(*head)) _targets.push_back({side, boneViews[head->Bone].Object().WorldPosition()});
  }
}

BranchSide DropTargets::ClosestTo(Vec2 position) const {
  const Rect& board = GameLayout::BoardRect;
  if (!board.Contains(position)) return BranchSide::None;

  BranchSide closest = BranchSide::None;
  float bestDistance = std::max(board.Width, board.Height);
  for (const Target& target : _targets) {
    const float distance = Distance(position, target.Position);
    if (distance >= bestDistance) continue;
    bestDistance = distance;
    closest = target.Side;
  }
  return closest;
}

}  // namespace pelmar
