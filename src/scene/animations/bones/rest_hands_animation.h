#pragma once

#include "scene/animations/game_animation.h"

namespace pelmar {

/// Dims the bones left in both hands once the game is over, so that the table, seen again when the game-over modal is
/// closed, no longer looks as if it waited for a move. The modal covers the change, and the next move of a bone
/// undoes it.
class RestHandsAnimation : public GameAnimation {
 protected:
  void Run(GameViewRefs& gameViewRefs) override;
};

}  // namespace pelmar
