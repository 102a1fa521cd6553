#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/child_process.h"

namespace pelmar {

/// The `pelmar-driver` of this build, running as a process of its own: for two players at once, or to be killed.
class DriverProcess {
 public:
  /// `more` is the rest of the command line, such as {"--size", "768x1024"}.
  DriverProcess(const std::string& edition, const std::string& dataFolder, int seed,
                const std::vector<std::string>& more = {});

  /// Throws an Error if the driver has died.
  std::string Answer(const std::string& command);

  /// Ends its input, and gives its exit status.
  int Finish() { return _process->Finish(); }
  void Kill();
  /// Kills it, and starts the same edition on the same data folder.
  void Restart(int seed, const std::vector<std::string>& more = {});

 private:
  std::vector<std::string> _command;
  std::unique_ptr<ChildProcess> _process;
};

}  // namespace pelmar
