#pragma once

#include <string>
#include <vector>

#include "platform/runtime/console.h"
#include "platform/runtime/frame_loop.h"

namespace pelmar {

/// The world of one test: a frame loop stepped by hand, seeded chance and a recorded console. Declare it first.
class VirtualTime {
 public:
  static constexpr DateTime kStart = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);

  explicit VirtualTime(std::uint64_t seed = 1);

  FrameLoop& Loop() { return _loop; }

  void StepFrames(int count = 1);

  /// Runs frames until at least that much real time has passed.
  void Advance(TimeSpan span);

  /// The console's lines since either was last called: all of them, or only those of the error channel.
  std::vector<std::string> TakeLines();
  std::vector<std::string> TakeErrors();

 private:
  ConsoleRecorder _console;
  FrameLoop _loop{kStart};
};

}  // namespace pelmar
