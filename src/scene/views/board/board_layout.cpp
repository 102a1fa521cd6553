/*
 * Works out a position and an orientation for the bones on the board and leaves them in the views'
 * LayoutTest fields. LayoutForGameData takes its limits from BoardRoom and widens them for the
 * side that failed until an attempt fits. An attempt sets the spinner first and then walks each
 * arm outward, because a bone is placed relative to the one before it. The views double as scratch
 * space: trial places are written into them, tested by BoneOutOfBounds and overwritten. The bounds
 * are read from the same fields, so they need a layout first.
 */
#include "scene/views/board/board_layout.h"

#include <array>

#include <glm/geometric.hpp>

#include "core/logs/remote.h"
#include "rules/state/game_data.h"
#include "scene/views/board/board_room.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"

namespace pelmar::BoardLayout {
namespace {

constexpr float kWidth = GameLayout::BoneViewWidth;
// Counts the attempts after the first, so a board is tried at most 22 times.
constexpr int kRetries = 21;
constexpr int kMostTurns = 4;
/// In bone widths: how far an arm that winds back keeps from the centre lines, and from its own first loop.
constexpr float kCentreClearance = 2.5f;
constexpr float kLoopClearance = 6;

PelmarDirection Reverse(PelmarDirection direction) { return LeftTurn(LeftTurn(direction)); }

// Relies on both enums numbering their ways alike, clockwise from up.
Orientation TopTowards(PelmarDirection direction) { return static_cast<Orientation>(direction); }

/// How many bone widths `offset` reaches in that direction.
float WidthsTowards(PelmarDirection direction, Vec2 offset) {
  // The direction is a unit vector, so the dot product is the part of the offset along it,
  // negative when the bone lies the other way.
  return glm::dot(offset, VectorForDirection(direction)) / kWidth;
}

// Tests the bone's centre, not its edges. The limits come by value because their operator[] is not
// const.
bool IsOutsideTheRoom(Vec2 offset, BranchFloat limits) {
  for (const BranchSide side : kWalkOrder) {
    if (WidthsTowards(FirstDirection(side), offset) > limits[side]) return true;
  }
  return false;
}

// Both distances are taken along the arm's first direction, whichever way it runs now. After two
// left turns it comes back towards the centre, after three it crosses over its own start, and
// after four it runs ahead again inside its first loop: with a limit of 12 it must then stay
// within 6.
bool WindsTooClose(Vec2 offset, BranchSide side, BranchFloat limits, int turns) {
  const float ahead = WidthsTowards(FirstDirection(side), offset);
  const float left = WidthsTowards(LeftTurn(FirstDirection(side)), offset);
  return (turns >= 2 && ahead < kCentreClearance) || (turns >= 3 && left < kCentreClearance) ||
         (turns >= 4 && ahead > limits[side] - kLoopClearance);
}

/// Lays one arm out, from the spinner outward.
class ArmWalk {
 public:
  ArmWalk(BranchSide side, const BranchFloat& limits, const GameData& gameData, Vec2 center, const BoneViews& views)
      : _side(side), _limits(limits), _gameData(gameData), _center(center), _views(views) {}

  /// Tells whether every bone fitted.
  bool Run() {
    const Branch& branch = _gameData.Board.BranchOnSide(_side);
    bool fits = true;
    // Goes on after a bone that does not fit, so that each bone still gets a place if this turns
    // out to be the last attempt.
    for (int index = 0; index < branch.Size(); ++index) {
      Lay(branch[index], index + 1 < branch.Size() ? branch[index + 1] : Bone::EmptySpinner);
      fits = fits && !IsOut(branch[index]);
    }
    return fits;
  }

 private:
  void Lay(Bone bone, Bone next) {
    GoStraight(bone, _previous);
    // Needs the bone's straight place from the line above, since the next bone is tried from
    // there. The old value of _justTurned is read before it is replaced, which keeps two bones in
    // a row from turning.
    _justTurned = !_justTurned && (IsOut(bone) || LeavesNoRoomFor(next, bone));
    if (_justTurned) TurnAt(bone);
    // Comes after the turn, because the bone lies along the new direction.
    _views[bone].LayoutTestOrientation = OrientationForBone(bone, _previousValue, _direction);
    _previous = bone;
    // The outer end is what the next bone touches: if a 5-3 was joined by its 5, this becomes 3.
    _previousValue = bone.ValueOpposite(_previousValue);
  }

  // Tries the next bone straight on and then round the corner. If neither fits, the present bone
  // has to turn instead. The trial place stays in the next bone's view until that bone is laid
  // itself.
  bool LeavesNoRoomFor(Bone next, Bone bone) {
    if (next.IsMarker()) return false;
    GoStraight(next, bone);
    if (!IsOut(next)) return false;
    GoLeft(next, bone);
    return IsOut(next);
  }

  void TurnAt(Bone bone) {
    // TurnBone expects the direction and the number of turns from before the turn, so both change
    // afterwards.
    GoLeft(bone, _previous);
    _direction = LeftTurn(_direction);
    ++_turns;
  }

  void GoStraight(Bone bone, Bone previous) {
    _views[bone].LayoutTestPosition = PositionForBone(bone, previous, _direction, _side, _gameData, _views);
  }
  void GoLeft(Bone bone, Bone previous) {
    TurnBone(bone, previous, _direction, _side, _limits, _turns, _center, _views);
  }
  bool IsOut(Bone bone) const { return BoneOutOfBounds(bone, _side, _limits, _turns, _center, _views); }

  BranchSide _side;
  const BranchFloat& _limits;
  const GameData& _gameData;
  Vec2 _center;
  const BoneViews& _views;
  // The members from here on are initialised from those above, so their order of declaration
  // matters.
  Bone _previous = _gameData.Board.Spinner;
  // A spinner that is no double lies with its top to the east, so the west arm meets its bottom
  // value. On a double both values are the same.
  int _previousValue = _side == BranchSide::West ? _previous.BottomValue() : _previous.TopValue();
  PelmarDirection _direction = FirstDirection(_side);
  int _turns = 0;
  bool _justTurned = false;
};

}  // namespace

float& BranchFloat::operator[](BranchSide side) {
  // The array is temporary, but its pointers lead to the struct's own fields, so the returned
  // reference stays valid. at() throws for an index past the fourth side.
  return *std::array{&n, &e, &s, &w}.at(static_cast<std::size_t>(side));
}

void LayoutForGameData(const GameData& gameData, const BoneViews& boneViews, Vec2 boardCenter) {
  if (gameData.Board.IsEmpty()) return;
  BoardRoom room(gameData.Board);
  BranchSide failedSide = BranchSide::None;
  // If the last attempt fails too, its places stay in the views.
  for (int retry = 0; retry <= kRetries; ++retry) {
    if (TryLayoutForLimits(room.Limits(), failedSide, gameData, boardCenter, boneViews)) return;
    room.Widen(failedSide, retry);
  }
}

bool TryLayoutForLimits(const BranchFloat& limits, BranchSide& errorBranch, const GameData& gameData, Vec2 boardCenter,
                        const BoneViews& boneViews) {
  BoneView& spinner = boneViews[gameData.Board.Spinner];
  spinner.LayoutTestPosition = boardCenter;
  // A double stands upright, so the east and west arms leave from its long sides and the north and
  // south arms from its ends.
  spinner.LayoutTestOrientation = gameData.Board.Spinner.IsDouble() ? Orientation::TopUp : Orientation::TopRight;
  errorBranch = BranchSide::None;
  for (const BranchSide side : kWalkOrder) {
    // The other arms are still laid after a failure, and a later failure replaces an earlier one.
    if (!ArmWalk(side, limits, gameData, boardCenter, boneViews).Run()) errorBranch = side;
  }
  return errorBranch == BranchSide::None;
}

Vec2 PositionForBone(Bone bone, Bone previousBone, PelmarDirection direction, BranchSide branchSide,
                     const GameData& gameData, const BoneViews& boneViews) {
  if (bone.IsDouble() && previousBone.IsDouble()) return {0, 0};
  const bool leavesSpinnersEnd = previousBone == gameData.Board.Spinner && IsNorthOrSouth(branchSide);
  const bool meetsSideOfDouble = bone.IsDouble() || (previousBone.IsDouble() && !leavesSpinnersEnd);
  // Measures from centre to centre. Two bones end to end need 1 + 1 widths; where one of them lies
  // across the arm it adds only half a width, which makes 1.5. A north or south arm starts at the
  // spinner's end, so there the full 2 apply.
  const float step = meetsSideOfDouble ? 1.5f * kWidth : 2 * kWidth;
  return boneViews[previousBone].LayoutTestPosition + VectorForDirection(direction) * step;
}

void TurnBone(Bone bone, Bone previousBone, PelmarDirection direction, BranchSide branchSide, const BranchFloat& limits,
              int numberTurns, Vec2 boardCenter, const BoneViews& boneViews) {
  // Both distances are in bone widths from the previous bone's centre, seen in the direction
  // before the turn.
  const auto place = [&](float ahead, float left) {
    const Vec2 offset = VectorForDirection(direction) * ahead + VectorForDirection(LeftTurn(direction)) * left;
    boneViews[bone].LayoutTestPosition = boneViews[previousBone].LayoutTestPosition + offset * kWidth;
  };
  if (bone.IsDouble() && previousBone.IsDouble()) return Remote::Log("BoardLayout", "another bad pelmar combino", "");
  // Sets the double against the long side of the previous bone, centred on its front half.
  if (bone.IsDouble()) return place(0.5f, 1);
  // The previous double lies across the arm, so the bone carries on from its left end: 1 width to
  // that end and 1 more to the bone's own centre.
  if (previousBone.IsDouble()) return place(0, 2);
  // Goes round the end of the previous bone. If that reaches out of the room, the bone stands on
  // the side of the front half instead, which takes one width less ahead.
  place(1.5f, 0.5f);
  if (BoneOutOfBounds(bone, branchSide, limits, numberTurns, boardCenter, boneViews)) place(0.5f, 1.5f);
}

bool BoneOutOfBounds(Bone bone, BranchSide branchSide, const BranchFloat& limits, int numberTurns, Vec2 boardCenter,
                     const BoneViews& boneViews) {
  const Vec2 offset = boneViews[bone].LayoutTestPosition - boardCenter;
  // A fifth turn fails wherever the bone lies.
  return numberTurns > kMostTurns || IsOutsideTheRoom(offset, limits) ||
         WindsTooClose(offset, branchSide, limits, numberTurns);
}

int LengthForBranch(const Branch& branch) {
  int length = 0;
  for (const Bone bone : branch) length += bone.IsDouble() ? 1 : 2;
  return length;
}

Orientation OrientationForBone(Bone bone, int previousValue, PelmarDirection direction) {
  if (bone.IsDouble()) return TopTowards(LeftTurn(direction));
  // When the top touches the previous bone it points back: a 5-3 joined by its 5 on an arm running
  // right gets its top to the left.
  return TopTowards(previousValue == bone.TopValue() ? Reverse(direction) : direction);
}

PelmarDirection FirstDirection(BranchSide side) { return static_cast<PelmarDirection>(side); }

Vec2 VectorForDirection(PelmarDirection direction) {
  switch (direction) {
    case PelmarDirection::Up:
      return {0, 1};
    case PelmarDirection::Right:
      return {1, 0};
    case PelmarDirection::Down:
      return {0, -1};
    case PelmarDirection::Left:
      return {-1, 0};
  }
  return {0, 0};
}

PelmarDirection LeftTurn(PelmarDirection direction) {
  // Adding 3 steps back by one without going below zero: Up is 0 and becomes 3, which is Left.
  return static_cast<PelmarDirection>((static_cast<int>(direction) + 3) % 4);
}

Rect GetBoundsOfBoardBones(const GameData& gameData, const BoneViews& boneViews) {
  Rect bounds;
  gameData.Board.ForEachBone([&](Bone bone, BranchSide, int) {
    const BoneView& view = boneViews[bone];
    // Uses the planned place rather than the object's present one, so the bounds hold while the
    // bones are still moving there.
    bounds = bounds.Union(view.RectForPositionOnBoard(view.LayoutTestPosition));
  });
  return bounds;
}

}  // namespace pelmar::BoardLayout
