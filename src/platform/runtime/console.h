#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ambient.h"

namespace pelmar {

/// The developer's console, with an ordinary and an error channel. Both go to standard error unless a recorder lives.
namespace Console {

void Log(std::string_view text);
void LogError(std::string_view text);

}  // namespace Console

struct ConsoleLine {
  bool IsError = false;
  std::string Text;

  bool operator==(const ConsoleLine&) const = default;
};

/// Keeps the console's lines, in place of standard error, for as long as it lives. Any thread may write.
class ConsoleRecorder : public Ambient<ConsoleRecorder> {
 public:
  void Add(ConsoleLine line);

  /// The lines written since the last call, oldest first.
  std::vector<ConsoleLine> Take();

 private:
  std::mutex _mutex;
  std::vector<ConsoleLine> _lines;
};

}  // namespace pelmar
