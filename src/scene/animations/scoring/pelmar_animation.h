#pragma once

#include <utility>

#include "scene/animations/scoring/end_round_animation.h"

namespace pelmar {

/// The end of a round that was won by going out: only the loser has bones to show.
class PelmarAnimation : public EndRoundAnimation {
 public:
  PelmarAnimation(GameData gameData, bool isGoodGuy) : EndRoundAnimation(std::move(gameData), isGoodGuy) {}

 protected:
  void Animate() override;
};

}  // namespace pelmar
