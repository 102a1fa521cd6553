#pragma once

namespace pelmar {

class LifetimeScope;

/// Puts the emulator on the stage, in a scene of its own that lies over the game's and takes the services of `app`.
void AddEmulatorScene(LifetimeScope& app);

}  // namespace pelmar
