#pragma once

#include "platform/ui/scene/component.h"
#include "rules/board/branch_side.h"

namespace pelmar {

class Board;
class BoneViews;

/// Outlines the end of the board that a dragged bone would join. It shares the parent of the board's bones.
class PlayIndicator : public Component {
 public:
  explicit PlayIndicator(BoneViews& boneViews) : _boneViews(boneViews) {}

  /// Does nothing for a side without a head.
  void ShowOnBranchSide(BranchSide branch, const Board& board);
  void Hide();

 private:
  BoneViews& _boneViews;
};

}  // namespace pelmar
