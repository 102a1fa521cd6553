#pragma once

#include "scene/views/board/board_layout.h"

namespace pelmar {

class Board;

/// The room that a board's arms may wind in: first as little as their lengths suggest, then more where one did not fit.
class BoardRoom {
 public:
  explicit BoardRoom(const Board& board);

  const BoardLayout::BranchFloat& Limits() const { return _limits; }

  /// Gives the arm one more bone width: ahead of it on an even retry, and otherwise on the side that it turns to.
  void Widen(BranchSide failedSide, int retry);

 private:
  bool TryWiden(BranchSide side);
  void MakeAsWideAsHigh();

  BoardLayout::BranchFloat _limits;
  BoardLayout::BranchFloat _highestMaxes;
};

}  // namespace pelmar
