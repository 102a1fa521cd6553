#pragma once

#include "scene/animations/hud/show_game_over_animation.h"

namespace pelmar {

/// The game-over modal for a match that ended off the table: somebody resigned, or let it expire.
class ShowQuitOrExpiredAnimation : public ShowGameOverAnimation {};

}  // namespace pelmar
