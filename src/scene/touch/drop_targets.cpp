#include "scene/touch/drop_targets.h"

#include <algorithm>

#include "scene/views/board/board_layout.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"

namespace pelmar {
namespace {

/// Where a bone would join the end. A side on which nothing has been played has the spinner for its head, as the
/// others may: each such end lies at the spinner's edge that faces its arm, or a bone dropped beside a lone double
/// would join whichever side comes first.
Vec2 PositionOfEnd(BranchSide side, const Board& board, const BoneView& head) {
  const SceneObject& bone = head.Object();
  if (board.BranchOnSide(side).Any()) return bone.WorldPosition();
  const Vec2 outward = BoardLayout::VectorForDirection(BoardLayout::FirstDirection(side));
  return bone.WorldPosition() + outward * bone.WorldBounds().Size() / 2.f;
}

}  // namespace

DropTargets::DropTargets(Bone bone, const Board& board, const BoneViews& boneViews) {
  for (BranchSide side : kWalkOrder) {
    const auto head = board.HeadAtBranchSide(side);
    if (head && bone.MatchesHead(*head)) _targets.push_back({side, PositionOfEnd(side, board, boneViews[head->Bone])});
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
