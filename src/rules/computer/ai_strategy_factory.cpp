/*
 * Turns a variant and a difficulty into a strategy by way of a table. A level with a depth gives a
 * minimax search that samples replies; the others give the rules-based player, which plays at
 * random less often as the level rises.
 */
#include "rules/computer/ai_strategy_factory.h"

#include <array>

#include "platform/runtime/errors.h"
#include "rules/computer/minimax_ai_strategy.h"
#include "rules/computer/rules_based_ai_strategy.h"

namespace pelmar::AIStrategyFactory {
namespace {

constexpr float kOpponentSampleRate = 0.1f;

/// A level either searches to a depth or, without one, plays by rule of thumb.
struct Level {
  float RandomPlayChance = 0;
  int Depth = 0;
};

using Levels = std::array<Level, 4>;

constexpr Levels kFives{{{.RandomPlayChance = 1}, {.RandomPlayChance = 0.5f}, {.RandomPlayChance = 0}, {.Depth = 6}}};
constexpr Levels kDrawAndBlock{{{.RandomPlayChance = 1}, {.RandomPlayChance = 0.3f}, {.Depth = 2}, {.Depth = 6}}};
// Indexed by the numeric value of MatchVariant, so the rows must keep the order of that enum, as
// the columns must that of AIMatchDifficulty.
constexpr std::array kLevelsByVariant{kFives, kDrawAndBlock, kDrawAndBlock};

}  // namespace

std::unique_ptr<AIStrategy> Create(Game& game, MatchVariant variant, AIMatchDifficulty difficulty) {
  auto row = static_cast<std::size_t>(variant);
  auto column = static_cast<std::size_t>(difficulty);
  if (row >= kLevelsByVariant.size() || column >= kLevelsByVariant[row].size()) {
    throw InvalidOperationError("invalid ai difficulty/variant pair");
  }
  Level level = kLevelsByVariant[row][column];
  if (level.Depth > 0) return std::make_unique<MinimaxAIStrategy>(game, level.Depth, true, kOpponentSampleRate);
  return std::make_unique<RulesBasedAIStrategy>(game, level.RandomPlayChance);
}

}  // namespace pelmar::AIStrategyFactory
