#pragma once

#include "platform/runtime/random.h"
#include "rules/computer/ai_strategy.h"

namespace pelmar {

/// Plays by rule of thumb (score in Fives, shed weight otherwise), with a chance of playing at random instead.
class RulesBasedAIStrategy : public AIStrategy {
 public:
  RulesBasedAIStrategy(Game& game, float randomPlayChance) : AIStrategy(game), _randomPlayChance(randomPlayChance) {}

  std::string ToString() const override;

  std::optional<pelmar::Play> BestPlay() override;
  std::optional<pelmar::Play> BestFirstPlay() override;

 private:
  std::optional<pelmar::Play> Play();
  std::optional<pelmar::Play> PlayBestPlay() const;
  std::optional<pelmar::Play> GetRidOfHeaviestDoublePlay() const;
  std::optional<pelmar::Play> GetRidOfHeaviestBonePlay() const;

  float _randomPlayChance;
  Random _random;
};

}  // namespace pelmar
