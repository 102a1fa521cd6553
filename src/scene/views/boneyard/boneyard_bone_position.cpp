/*
 * Computes slot centres from the layout constants, filling the upper row from the left and then
 * the lower.
 */
#include "scene/views/boneyard/boneyard_bone_position.h"

#include "rules/bones/boneyard.h"
#include "scene/views/game_layout.h"

namespace pelmar::BoneyardBonePosition {
namespace {

constexpr int kSlotsPerRow = Boneyard::kSlots / 2;
constexpr float kWidth = GameLayout::ScaledBoneWidth(GameLayout::BoneViewScale::Boneyard);
constexpr float kSpacing = GameLayout::BoneyardBoneViewSpacing;
constexpr float kFirstX = GameLayout::BoneyardBoneViewStartX + kWidth / 2;
constexpr float kUpperY = GameLayout::BoneyardBoneViewStartY + 3 * kWidth + kSpacing;
constexpr float kLowerY = GameLayout::BoneyardBoneViewStartY + kWidth - 3;

}  // namespace

Vec2 PositionForBoneAtIndex(int index) {
  if (index < 0 || index >= Boneyard::kSlots) return {0, 0};
  const auto column = static_cast<float>(index % kSlotsPerRow);
  // Index 8 is column 1 of the lower row: x is -357.66 + 118.68 = -238.98 and y is -82.82. Both
  // rows share their columns.
  return {kFirstX + (kWidth + kSpacing) * column, index < kSlotsPerRow ? kUpperY : kLowerY};
}

}  // namespace pelmar::BoneyardBonePosition
