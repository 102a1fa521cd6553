#pragma once

namespace pelmar {

class Shell;

/// Starts the edition that needs no host: a main menu, and games against the computer.
void StartSoloEdition(Shell& shell);

}  // namespace pelmar
