#pragma once

namespace pelmar {

class IHostChannel;
class Shell;

/// Starts the hosted edition with no host: the emulator's pages lie over it, and a stand-in answers from the data
/// folder. `witness`, which must outlive the shell, is sent a copy of all that the stand-in is.
void StartEmulatorEdition(Shell& shell, IHostChannel* witness = nullptr);

}  // namespace pelmar
