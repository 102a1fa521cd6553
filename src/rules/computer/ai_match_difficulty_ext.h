#pragma once

#include <string_view>

#include "core/records/match_enums.h"

/// What players call the computer's four levels.
namespace pelmar::AIMatchDifficultyExt {

/// Empty for a value that is no difficulty.
constexpr std::string_view Name(AIMatchDifficulty difficulty) {
  switch (difficulty) {
    case AIMatchDifficulty::One:
      return "Easy";
    case AIMatchDifficulty::Two:
      return "Medium";
    case AIMatchDifficulty::Three:
      return "Hard";
    case AIMatchDifficulty::Four:
      return "Elite";
  }
  return "";
}

}  // namespace pelmar::AIMatchDifficultyExt
