// An input is all that a host says, a text a line. "$request" stands for the id of the game's latest request about a
// match, and at a line of "play" the player has his chance to move.

#include "fuzz/hosted_trial.h"
#include "fuzz/json_mutation.h"

namespace pelmar {
namespace {

constexpr std::string_view kRequestMark = "$request";
constexpr std::size_t kMostLines = 24;

void Converse(const std::vector<std::string>& lines) {
  HostedTrial trial;
  for (std::string line : lines) {
    const auto mark = line.find(kRequestMark);
    if (mark != std::string::npos) line.replace(mark, kRequestMark.size(), trial.LatestRequestId());
    line == "play" ? trial.PlayOn() : trial.Say(line);
  }
  trial.PlayOn();
  trial.RequireAnAnswerToPing();
}

}  // namespace
}  // namespace pelmar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto lines = pelmar::LinesOf(data, size);
  if (lines.size() <= pelmar::kMostLines) pelmar::Converse(lines);
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return pelmar::MutateJsonLines(data, size, maxSize, seed);
}
