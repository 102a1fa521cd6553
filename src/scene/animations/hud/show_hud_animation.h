#pragma once

#include "scene/animations/game_animation.h"

namespace pelmar {

/// Shows the players' panels, the counts and the description for the match on screen, or clears them away.
class ShowHUDAnimation : public GameAnimation {
 public:
  explicit ShowHUDAnimation(bool shouldShowHUD) : _shouldShowHUD(shouldShowHUD) {}

 protected:
  void Run(GameViewRefs& gameViewRefs) override;

 private:
  bool _shouldShowHUD;
};

}  // namespace pelmar
