#include "core/logs/app_state_logger.h"

#include <fmt/format.h>

#include "platform/runtime/console.h"
#include "platform/runtime/frame_loop.h"

namespace pelmar {
namespace {

std::string LocalTimeToTenths() {
  constexpr std::string_view kShape = "HH:mm:ss.f";
  return FormatDateTime("%T", FrameLoop::Current().LocalNow()).substr(0, kShape.size());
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
