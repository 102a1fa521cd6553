/*
 * Steps a frame loop by hand and hands out the console lines recorded since the last take, with
 * shared chance reseeded by each construction.
 */
#include "support/virtual_time.h"

#include "platform/runtime/random.h"

namespace pelmar {

VirtualTime::VirtualTime(std::uint64_t seed) { Random::Shared() = Random(seed); }

void VirtualTime::StepFrames(int count) {
  for (int frame = 0; frame < count; ++frame) _loop.StepVirtualFrame();
}

void VirtualTime::Advance(TimeSpan span) {
  const auto end = _loop.Now(Clock::Real) + span;
  while (_loop.Now(Clock::Real) < end) _loop.StepVirtualFrame();
}

std::vector<std::string> VirtualTime::TakeLines() {
  std::vector<std::string> texts;
  for (auto& line : _console.Take()) texts.push_back(std::move(line.Text));
  return texts;
}

// Takes the ordinary lines too and drops them, so a later TakeLines will not see them.
std::vector<std::string> VirtualTime::TakeErrors() {
  std::vector<std::string> texts;
  for (auto& line : _console.Take()) {
    if (line.IsError) texts.push_back(std::move(line.Text));
  }
  return texts;
}

}  // namespace pelmar
