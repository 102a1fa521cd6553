#pragma once

#include <functional>

namespace pelmar {

/// A score for the heads-up display to announce. Either callback may be empty.
struct PlayerScoringUIData {
  int score = 0;
  bool didGoodGuyScore = false;
  std::function<void()> scoringAnimationCompleted;
  std::function<void()> scoringAnimationCompletedHalfWay;
  bool isGameOver = false;
};

}  // namespace pelmar
