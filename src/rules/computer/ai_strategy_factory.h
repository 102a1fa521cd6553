#pragma once

#include <memory>

#include "core/records/match_enums.h"
#include "rules/computer/ai_strategy.h"

/// How the computer plays at each difficulty of each variant.
namespace pelmar::AIStrategyFactory {

std::unique_ptr<AIStrategy> Create(Game& game, MatchVariant variant, AIMatchDifficulty difficulty);

}  // namespace pelmar::AIStrategyFactory
