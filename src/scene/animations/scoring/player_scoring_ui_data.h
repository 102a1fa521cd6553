#pragma once

#include <functional>
#include <vector>

#include "platform/ui/drawing/geometry.h"

namespace pelmar {

/// A score for the heads-up display to announce. Either callback may be empty.
struct PlayerScoringUIData {
  int score = 0;
  bool didGoodGuyScore = false;
  std::function<void()> scoringAnimationCompleted;
  std::function<void()> scoringAnimationCompletedHalfWay;
  bool isGameOver = false;
  /// On the canvas: the bones whose pips are counted, which the announcement must leave in sight, and the room in
  /// which to announce it. Without them it stands in the middle.
  std::vector<Rect> counted;
  /// The other bones that it must not cover.
  std::vector<Rect> uncounted;
  Rect room;
};

}  // namespace pelmar
