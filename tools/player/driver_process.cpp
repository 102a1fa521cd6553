/*
 * Runs the driver as a child process and talks to it one line at a time. The constructor stores
 * the fixed part of the command line and starts the child through Restart, which appends the seed
 * and extra arguments.
 */
#include "player/driver_process.h"

#include <csignal>

namespace pelmar {

DriverProcess::DriverProcess(const std::string& edition, const std::string& dataFolder, int seed,
                             const std::vector<std::string>& more)
    : _command{BuiltProgram("pelmar-driver"), "--edition", edition, "--data-dir", dataFolder} {
  Restart(seed, more);
}

void DriverProcess::Restart(int seed, const std::vector<std::string>& more) {
  // The pointer is empty only on the constructor's call.
  if (_process) Kill();
  _process = std::make_unique<ChildProcess>(Joined(_command, Joined({"--seed", std::to_string(seed)}, more)));
}

std::string DriverProcess::Answer(const std::string& command) {
  _process->WriteLine(command);
  const auto answer = _process->ReadLine();
  if (!answer) throw Error("The driver ended with status " + std::to_string(Finish()) + " on " + command);
  return *answer;
}

void DriverProcess::Kill() { _process->Signal(SIGKILL); }

}  // namespace pelmar
