/*
 * Reveals the hand opposite `_isGoodGuy`, then chains the final score and the animation's
 * completion.
 */
#include "scene/animations/scoring/pelmar_animation.h"

namespace pelmar {

void PelmarAnimation::Animate() {
  const auto announce = [this] { AnimateFinalScore(Completion()); };
  if (_isGoodGuy) {
    AnimateOpponentHandToReveal(announce);
  } else {
    AnimatePlayerHandToReveal(announce);
  }
}

}  // namespace pelmar
