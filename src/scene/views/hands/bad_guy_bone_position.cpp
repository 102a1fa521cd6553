/*
 * Computes where the opponent's bones lie, enter and leave, from an index, a count and the hand's
 * size. All three positions share GetXPosition and differ in their y.
 */
#include "scene/views/hands/bad_guy_bone_position.h"

#include <algorithm>
#include <array>

#include "scene/views/game_layout.h"

namespace pelmar::BadGuyBonePosition {
namespace {

struct Row {
  float Shift;
  float Y;
  float LeavingY;
};

constexpr std::array kRows{Row{0, 15, 25}, Row{20, 35, 12}, Row{40, 55, 0}};
constexpr float kSpacing = GameLayout::BadGuyDeckXSpacing;
constexpr float kLeftMargin = 10;
/// How far a leaving bone is pulled out, as a share of the hand's height.
constexpr float kLeavingShare = 0.3f;

const Row& RowHolding(int index) { return kRows.at(RowOf(index)); }

}  // namespace

// The clamp keeps the row within the table, so RowHolding's checked access does not throw: index 8
// gives row 1, and index 25 gives 2 rather than 3.
int RowOf(int index) { return std::clamp(index / kBonesPerRow, 0, static_cast<int>(kRows.size()) - 1); }

float GetSingleRowXPosition(int index, int count) {
  if (index >= count) return 0;
  // Centred on 0 with a spacing of 81: three bones lie at -81, 0 and 81.
  return kSpacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

float GetMultipleRowXPosition(int index, Vec2 hand) {
  const float firstX = -hand.x / 2 + kLeftMargin + kSpacing / 2;
  // In a hand 600 wide firstX is -249.5, so index 8, in row 1 and column 1, lies at -249.5 + 20 +
  // 81 = -148.5.
  return firstX + RowHolding(index).Shift + kSpacing * static_cast<float>(index % kBonesPerRow);
}

float GetXPosition(int index, int count, Vec2 hand) {
  return count < kBonesPerRow ? GetSingleRowXPosition(index, count) : GetMultipleRowXPosition(index, hand);
}

Vec2 PositionInHand(int index, int count, Vec2 hand) { return {GetXPosition(index, count, hand), RowHolding(index).Y}; }

Vec2 PositionForAnimatingToHand(int index, int count, Vec2 hand) { return {GetXPosition(index, count, hand), -hand.y}; }

Vec2 PositionForAnimatingOutOfHand(int index, int count, Vec2 hand) {
  return {GetXPosition(index, count, hand), RowHolding(index).LeavingY + hand.y * kLeavingShare};
}

}  // namespace pelmar::BadGuyBonePosition
