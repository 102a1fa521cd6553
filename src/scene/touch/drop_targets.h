#pragma once

#include <vector>

#include "platform/ui/drawing/geometry.h"
#include "rules/board/board.h"

namespace pelmar {

class BoneViews;

/// The open ends that a bone could join, where they lay on the canvas when it was picked up.
class DropTargets {
 public:
  DropTargets() = default;
  DropTargets(Bone bone, const Board& board, const BoneViews& boneViews);

  /// Both the marker and the drop ask this, so a bone always lands where the marker was. `None` off the board.
  BranchSide ClosestTo(Vec2 position) const;

 private:
  struct Target {
    BranchSide Side;
    Vec2 Position;
  };

  std::vector<Target> _targets;
};

}  // namespace pelmar
