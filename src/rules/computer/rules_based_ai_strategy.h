#pragma once

#include "platform/runtime/random.h"
#include "rules/computer/ai_strategy.h"

namespace pelmar {

/// Plays by rule of thumb (score in Fives, shed weight otherwise), with a chance of playing at random instead.
class RulesBasedAIStrategy : public AIStrategy {
 public:
  RulesBasedAIStrategy(Game& game, float randomPlayChance) : AIStrategy(game), _randomPlayChance(randomPlayChance) {}

  std::string ToString() const override;

  Option<pelmar::Play> BestPlay() override;
  Option<pelmar::Play> BestFirstPlay() override;

 private:
  Option<pelmar::Play> Play();
  Option<pelmar::Play> PlayBestPlay() const;
  Option<pelmar::Play> GetRidOfHeaviestDoublePlay() const;
  Option<pelmar::Play> GetRidOfHeaviestBonePlay() const;

  float _randomPlayChance;
  Random _random;
};

}  // namespace pelmar
