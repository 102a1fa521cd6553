/*
 * Formats each report as one console line and keeps the host's last text behind a mutex. The
 * shorter Log fills in the severity and forwards to the full one.
 */
#include "core/logs/remote.h"

#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "core/enum_names.h"
#include "platform/runtime/console.h"
#include "platform/runtime/type_name.h"

namespace pelmar {
namespace {

std::mutex lastIncomingMutex;
std::string lastIncoming;

}  // namespace

std::string ToString(LogSeverity severity) {
  return NameByValue(severity, {"Debug", "Info", "Warning", "Error", "Critical"});
}

std::string LogOrigin::NameOf(const std::type_info& type) { return TypeName(type); }

void Remote::Log(const LogOrigin& origin, std::string_view type, LogSeverity severity, std::string_view detail) {
  const auto line = fmt::format("REMOTE: {0} {1} {2} {3}", origin.Name(), type, ToString(severity), detail);
  // Relies on the order of the enumerators: Warning still goes to the ordinary log, Error and
  // Critical go to the error log.
  if (severity >= LogSeverity::Error) {
    Console::LogError(line);
  } else {
    Console::Log(line);
  }
}

void Remote::Log(const LogOrigin& origin, std::string_view type, std::string_view detail) {
  Log(origin, type, LogSeverity::Error, detail);
}

std::string Remote::LastIncomingRawTM() {
  const std::scoped_lock lock(lastIncomingMutex);
  // The copy is made before the lock is released, so no caller holds a reference to the shared
  // text.
  return lastIncoming;
}

void Remote::SetLastIncomingRawTM(std::string text) {
  const std::scoped_lock lock(lastIncomingMutex);
  lastIncoming = std::move(text);
}

}  // namespace pelmar
