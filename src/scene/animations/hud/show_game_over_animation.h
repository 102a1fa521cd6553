#pragma once

#include "scene/animations/game_animation.h"

namespace pelmar {

/// Opens the game-over modal, and completes when it has finished appearing.
class ShowGameOverAnimation : public GameAnimation {
 protected:
  void Run(GameViewRefs& gameViewRefs) override;
};

}  // namespace pelmar
