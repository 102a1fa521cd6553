#include "core/logs/app_state_logger.h"

#include <chrono>
#include <cstdint>
#include <ratio>

#include <fmt/format.h>

#include "platform/runtime/console.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/time.h"

namespace pelmar {
namespace {

/// "HH:mm:ss.f", cut short rather than rounded. Built by hand: formatting a time through a stream costs more than the
/// rest of the entry.
std::string LocalTimeToTenths() {
  using Tenths = std::chrono::duration<std::int64_t, std::deci>;
  const DateTime now = FrameLoop::Current().LocalNow();
  const std::chrono::hh_mm_ss clock(std::chrono::floor<Tenths>(now - std::chrono::floor<std::chrono::days>(now)));
  return fmt::format("{:02}:{:02}:{:02}.{}", clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

}  // namespace

void AppStateLogger::Log(std::string_view text) {
  _entries.push_back(fmt::format("{0} {1}", LocalTimeToTenths(), text));
  if (_entries.size() >= MaxEntries) _entries.pop_front();
}

std::string AppStateLogger::Flush() {
  if (_entries.empty()) return "";
  auto text = fmt::format("{}\n", fmt::join(_entries, "\n"));
  Clear();
  Console::Log(text);
  return text;
}

}  // namespace pelmar
