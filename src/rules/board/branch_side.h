#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pelmar {

/// Where a bone is played: one of the four arms, or the centre of an empty board.
enum class BranchSide : std::uint8_t { North, East, South, West, Spinner, None };

inline constexpr int kBranchCount = 4;

/// The order of every walk over the board. Ties between sides go to the earlier one, so it is part of the rules.
inline constexpr std::array<BranchSide, kBranchCount> kWalkOrder{BranchSide::West, BranchSide::East, BranchSide::North,
                                                                 BranchSide::South};

/// Whether the side is one of the four arms.
constexpr bool HasBranch(BranchSide side) { return side < BranchSide::Spinner; }

constexpr bool IsNorthOrSouth(BranchSide side) { return side == BranchSide::North || side == BranchSide::South; }

constexpr std::string_view ToString(BranchSide side) {
  constexpr std::array<std::string_view, 6> kNames{"North", "East", "South", "West", "Spinner", "None"};
  return kNames.at(static_cast<std::size_t>(side));
}

}  // namespace pelmar
