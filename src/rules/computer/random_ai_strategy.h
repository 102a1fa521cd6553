/*
 * Lists the plays for the turn afresh and returns one of them at random, or Nothing when the list
 * is empty.
 */
#pragma once

#include "rules/computer/ai_strategy.h"

namespace pelmar {

/// Plays anything that fits.
class RandomAIStrategy : public AIStrategy {
 public:
  using AIStrategy::AIStrategy;

  std::string ToString() const override { return "<RandomAIStrategy>"; }

  Option<Play> BestPlay() override {
    CalculateAvailablePlays();
    return RandomPlay();
  }

  Option<Play> BestFirstPlay() override {
    CalculateAvailablePlaysForFirstMove();
    return RandomPlay();
  }
};

}  // namespace pelmar
