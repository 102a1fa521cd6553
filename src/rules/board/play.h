#pragma once

#include "rules/board/branch_side.h"
#include "rules/bones/bone.h"

namespace pelmar {

/// A candidate move.
struct Play {
  pelmar::Bone Bone;
  pelmar::BranchSide BranchSide = pelmar::BranchSide::None;
  /// The points that the computer expects from it in Fives.
  int Score = 0;

  bool operator==(const Play&) const = default;
};

}  // namespace pelmar
