#pragma once

/// Stops and restarts the whole game: its sound, and every wait and animation in game time.
namespace pelmar::GamePauser {

void Pause();
void Resume();

}  // namespace pelmar::GamePauser
