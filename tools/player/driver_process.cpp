#include "player/driver_process.h"

#include <csignal>

namespace pelmar {
namespace {

std::vector<std::string> Joined(std::vector<std::string> words, std::vector<std::string> more) {
  std::ranges::move(more, std::back_inserter(words));
  return words;
}

}  // namespace

DriverProcess::DriverProcess(const std::string& edition, const std::string& dataFolder, int seed,
                             std::vector<std::string> more)
    : _process(Joined({PELMAR_PROGRAMS "/pelmar-driver", "--edition", edition, "--data-dir", dataFolder, "--seed",
                       std::to_string(seed)},
                      std::move(more))) {}

std::string DriverProcess::Answer(const std::string& command) {
  _process.WriteLine(command);
  const auto answer = _process.ReadLine();
  if (!answer) throw Error("The driver ended with status " + std::to_string(Finish()) + " on " + command);
  return *answer;
}

void DriverProcess::Kill() { _process.Signal(SIGKILL); }

}  // namespace pelmar
