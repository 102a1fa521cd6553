#pragma once

#include "platform/ui/drawing/geometry.h"
#include "rules/board/branch_side.h"
#include "rules/bones/bone_list.h"
#include "scene/views/bones/orientation.h"

namespace pelmar {

class BoneViews;
struct GameData;

/// The way that an arm of the board is running. Each side starts in the direction of its own number.
enum class PelmarDirection { Up, Right, Down, Left };

/// Decides where every bone of the board lies and how it is turned, and writes that into the bone's view. Each arm
/// runs straight out from the spinner and turns left where it would leave its room, which grows until all fit.
namespace BoardLayout {

/// The room on each side, in bone widths from the board's centre.
struct BranchFloat {
  float n = 0;
  float e = 0;
  float s = 0;
  float w = 0;

  /// Fails for a side without an arm.
  float& operator[](BranchSide side);
  bool operator==(const BranchFloat&) const = default;
};

void LayoutForGameData(const GameData& gameData, const BoneViews& boneViews, Vec2 boardCenter);

/// One attempt. `errorBranch` is the last side that did not fit, or `None`.
bool TryLayoutForLimits(const BranchFloat& limits, BranchSide& errorBranch, const GameData& gameData, Vec2 boardCenter,
                        const BoneViews& boneViews);

/// Where `bone` lies when it goes straight on from `previousBone`.
Vec2 PositionForBone(Bone bone, Bone previousBone, PelmarDirection direction, BranchSide branchSide,
                     const GameData& gameData, const BoneViews& boneViews);

/// Places `bone` just after a left turn that follows `previousBone`.
void TurnBone(Bone bone, Bone previousBone, PelmarDirection direction, BranchSide branchSide, const BranchFloat& limits,
              int numberTurns, Vec2 boardCenter, const BoneViews& boneViews);

bool BoneOutOfBounds(Bone bone, BranchSide branchSide, const BranchFloat& limits, int numberTurns, Vec2 boardCenter,
                     const BoneViews& boneViews);

/// In bone widths: a double lies across its arm and takes one, any other bone two.
int LengthForBranch(const Branch& branch);

/// `previousValue` is what the end that touches the previous bone shows.
Orientation OrientationForBone(Bone bone, int previousValue, PelmarDirection direction);

/// Where the arm of a side leaves the spinner.
PelmarDirection FirstDirection(BranchSide side);
Vec2 VectorForDirection(PelmarDirection direction);
PelmarDirection LeftTurn(PelmarDirection direction);

/// Holds the origin and every bone of the board as last laid out.
Rect GetBoundsOfBoardBones(const GameData& gameData, const BoneViews& boneViews);

}  // namespace BoardLayout
}  // namespace pelmar
