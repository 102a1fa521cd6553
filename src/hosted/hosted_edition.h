#pragma once

namespace pelmar {

class IHostChannel;
class LifetimeScope;
class Shell;

/// Starts the edition that a host drives: it shows the match that it is told to, and leaves all else to the host.
void StartHostedEdition(Shell& shell);

/// The same for a host other than the shell's, which must outlive the edition's scenes. Gives the app scope.
LifetimeScope& StartHostedEditionWith(Shell& shell, IHostChannel& host);

}  // namespace pelmar
