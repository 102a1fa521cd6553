#pragma once

#include "scene/animations/data_dependent_game_animation.h"

namespace pelmar {

/// Brings the scores, the turn marker and the counts in line with a state of the game, or zeroes them without one.
class ResetHUDAnimation : public DataDependentGameAnimation {
 public:
  enum class LayoutFlags { None = 0, Player = 1, BoardCount = 2, BoneyardCount = 4, All = 7 };

  friend constexpr LayoutFlags operator|(LayoutFlags left, LayoutFlags right) {
    return static_cast<LayoutFlags>(static_cast<int>(left) | static_cast<int>(right));
  }

  ResetHUDAnimation(Option<GameData> gameData, LayoutFlags flags)
      : DataDependentGameAnimation(std::move(gameData)), _layoutFlags(flags) {}

 protected:
  void Run(GameViewRefs& gameViewRefs) override;

 private:
  bool LaysOut(LayoutFlags part) const { return (static_cast<int>(_layoutFlags) & static_cast<int>(part)) != 0; }

  LayoutFlags _layoutFlags;
};

}  // namespace pelmar
