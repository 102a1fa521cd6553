/*
 * Sends each console line to the living recorder, which keeps it under a lock, or else to standard
 * error.
 */
#include "platform/runtime/console.h"

#include <cstdio>

namespace pelmar::Console {
namespace {

void Write(ConsoleLine line) {
  if (ConsoleRecorder::Exists()) return ConsoleRecorder::Current().Add(std::move(line));
  // An error "x" becomes "error: x" and a newline, written in one call.
  const auto text = (line.IsError ? "error: " : "") + line.Text + '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Log(std::string_view text) { Write({.IsError = false, .Text = std::string(text)}); }

void LogError(std::string_view text) { Write({.IsError = true, .Text = std::string(text)}); }

}  // namespace pelmar::Console

namespace pelmar {

void ConsoleRecorder::Add(ConsoleLine line) {
  const std::scoped_lock lock(_mutex);
  _lines.push_back(std::move(line));
}

// Swapping the list out under the lock hands over each line exactly once, even while other threads
// add more.
std::vector<ConsoleLine> ConsoleRecorder::Take() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_lines, {});
}

}  // namespace pelmar
