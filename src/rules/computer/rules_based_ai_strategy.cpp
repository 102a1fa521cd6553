/*
 * Lists the plays, then either picks one at random or follows a rule. In Fives the rule is the
 * highest score, with a random play when nothing scores; otherwise it is the heaviest double, then
 * the heaviest bone.
 */
#include "rules/computer/rules_based_ai_strategy.h"

#include <algorithm>

#include <fmt/format.h>

#include "rules/game.h"

namespace pelmar {

std::string RulesBasedAIStrategy::ToString() const {
  return fmt::format("<RulesBasedAIStrategy> RandomPlayChance: {0}", _randomPlayChance);
}

Option<Play> RulesBasedAIStrategy::BestPlay() {
  CalculateAvailablePlays();
  return Play();
}

Option<Play> RulesBasedAIStrategy::BestFirstPlay() {
  CalculateAvailablePlaysForFirstMove();
  return Play();
}

Option<Play> RulesBasedAIStrategy::Play() {
  // The comparison is strict, so a chance of 0 always follows the rule.
  return _random.NextDouble() < _randomPlayChance ? RandomPlay() : PlayBestPlay();
}

Option<Play> RulesBasedAIStrategy::PlayBestPlay() const {
  if (_game.IsFives()) {
    auto scoring = HighestScoringAvailablePlay();
    return scoring ? scoring : RandomPlay();
  }
  auto heaviestDouble = GetRidOfHeaviestDoublePlay();
  return heaviestDouble ? heaviestDouble : GetRidOfHeaviestBonePlay();
}

Option<Play> RulesBasedAIStrategy::GetRidOfHeaviestDoublePlay() const {
  auto best = std::ranges::max_element(_availablePlays, {}, [](const auto& play) { return play.Bone.DoubleValue(); });
  // The search for the maximum returns a play even when none uses a double, so the bone has to be
  // tested as well.
  if (best == _availablePlays.end() || !best->Bone.IsDouble()) return Nothing;
  return *best;
}

Option<Play> RulesBasedAIStrategy::GetRidOfHeaviestBonePlay() const {
  // std::ranges::max needs at least one element.
  if (_availablePlays.empty()) return Nothing;
  return std::ranges::max(_availablePlays, {}, [](const auto& play) { return play.Bone.ValueTotal(); });
}

}  // namespace pelmar
