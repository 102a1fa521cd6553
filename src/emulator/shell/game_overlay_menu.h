#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

/// Marks where a menu of the emulator would lie over a match. It needs none: the game's own menu reaches the host.
class GameOverlayMenu : public Component {};

}  // namespace pelmar
