/*
 * Turns the lengths of the arms into starting limits and upper bounds for the room on each side. A
 * side's room serves two arms: its own, which runs ahead into it, and that of the next side
 * clockwise, which turns left into it. The constructor takes the larger need of the two and then
 * evens out width and height; Widen adds to the limits after a failed layout.
 */
#include "scene/views/board/board_room.h"

#include <algorithm>

#include "rules/board/board.h"

namespace pelmar {
namespace {

// By an arm's length: the least and the most room that it needs ahead (main), and on the side that it turns to.
constexpr int kMostRoom = 12;

int MainMin(int length) {
  if (length < 14) return 5;
  // Whole-number division makes this grow by one for every three widths of arm: 22 gives 5 and 30
  // gives 7.
  return length > 42 ? kMostRoom : (length - 22) / 3 + 5;
}

int MainMax(int length) {
  if (length < 3) return 0;
  return length < 14 ? length : kMostRoom;
}

int SideMin(int length) {
  if (length < 14) return 0;
  // A length of 14 gives -1, which has no effect, as the constructor takes the larger of this and
  // MainMin.
  if (length <= 21) return (length - 16) / 2;
  return length > 48 ? kMostRoom : (length - 22) / 3 + 3;
}

int SideMax(int length) {
  if (length < 6) return 0;
  return length < 18 ? length - 5 : kMostRoom;
}

BranchSide Clockwise(BranchSide side, int quarterTurns) {
  return static_cast<BranchSide>((static_cast<int>(side) + quarterTurns) % kBranchCount);
}

/// The side whose arm turns into this one's room.
BranchSide RightOf(BranchSide side) { return Clockwise(side, 1); }

// Adds one less than a full round instead of subtracting, which keeps the number from going
// negative at the first side.
BranchSide LeftOf(BranchSide side) { return Clockwise(side, kBranchCount - 1); }

}  // namespace

BoardRoom::BoardRoom(const Board& board) {
  for (const BranchSide side : kWalkOrder) {
    const int own = BoardLayout::LengthForBranch(board.BranchOnSide(side));
    const int neighbours = BoardLayout::LengthForBranch(board.BranchOnSide(RightOf(side)));
    // For an arm of 10 with no neighbour the limit starts at 5 + 1 = 6 and the bound is 10 + 1 =
    // 11, which leaves five steps for Widen.
    _limits[side] = static_cast<float>(std::max(MainMin(own), SideMin(neighbours)) + 1);
    _highestMaxes[side] = static_cast<float>(std::max(MainMax(own), SideMax(neighbours)) + 1);
  }
  MakeAsWideAsHigh();
}

void BoardRoom::MakeAsWideAsHigh() {
  const float width = _limits.e + _limits.w;
  const float shortfall = _limits.n + _limits.s - width;
  if (shortfall <= 0) return;
  // Shares the shortfall in proportion: 9 east and 6 west against a height of 20 lack 5, so they
  // become 12 and 8. The result may be fractional and may pass the upper bound, in which case
  // TryWiden adds nothing more.
  _limits.e += shortfall * (_limits.e / width);
  _limits.w += shortfall * (_limits.w / width);
}

void BoardRoom::Widen(BranchSide failedSide, int retry) {
  if (!HasBranch(failedSide)) return;
  // An even retry falls through to the left side when the room ahead is at its bound. If the left
  // side is full as well, the limits stay as they are.
  if (retry % 2 == 0 && TryWiden(failedSide)) return;
  TryWiden(LeftOf(failedSide));
}

bool BoardRoom::TryWiden(BranchSide side) {
  if (_limits[side] >= _highestMaxes[side]) return false;
  ++_limits[side];
  return true;
}

}  // namespace pelmar
