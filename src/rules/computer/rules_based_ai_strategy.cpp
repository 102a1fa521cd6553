#include "rules/computer/rules_based_ai_strategy.h"

#include <algorithm>

#include <fmt/format.h>

#include "rules/game.h"

namespace pelmar {

std::string RulesBasedAIStrategy::ToString() const {
  return fmt::format("<RulesBasedAIStrategy> RandomPlayChance: {0}", _randomPlayChance);
}

std::optional<Play> RulesBasedAIStrategy::BestPlay() {
  CalculateAvailablePlays();
  return Play();
}

std::optional<Play> RulesBasedAIStrategy::BestFirstPlay() {
  CalculateAvailablePlaysForFirstMove();
  return Play();
}

std::optional<Play> RulesBasedAIStrategy::Play() {
  return _random.NextDouble() < _randomPlayChance ? RandomPlay() : PlayBestPlay();
}

std::optional<Play> RulesBasedAIStrategy::PlayBestPlay() const {
  if (_game.IsFives()) {
    auto scoring = HighestScoringAvailablePlay();
    return scoring ? scoring : RandomPlay();
  }
  auto heaviestDouble = GetRidOfHeaviestDoublePlay();
  return heaviestDouble ? heaviestDouble : GetRidOfHeaviestBonePlay();
}

std::optional<Play> RulesBasedAIStrategy::GetRidOfHeaviestDoublePlay() const {
  auto best = std::ranges::max_element(_availablePlays, {}, [](const auto& play) { return play.Bone.DoubleValue(); });
  if (best == _availablePlays.end() || !best->Bone.IsDouble()) return std::nullopt;
  return *best;
}

std::optional<Play> RulesBasedAIStrategy::GetRidOfHeaviestBonePlay() const {
  if (_availablePlays.empty()) return std::nullopt;
  return std::ranges::max(_availablePlays, {}, [](const auto& play) { return play.Bone.ValueTotal(); });
}

}  // namespace pelmar
