/*
 * Reports the running kernel's names for the machine and the system, asked anew at each call, and
 * gives the current call stack as text.
 */
#include "platform/device/system_info.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <span>

#include <execinfo.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/runtime/errors.h"

namespace pelmar::SystemInfo {
namespace {

// Calls further out than this are left off the trace.
constexpr int kDeepestTrace = 64;

utsname Kernel() {
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

}  // namespace

std::string DeviceModel() { return Kernel().machine; }

std::string PlatformName() { return Kernel().sysname; }

std::string PlatformVersion() { return Kernel().release; }

std::string OperatingSystem() { return PlatformName() + " " + PlatformVersion(); }

std::string StackTrace() {
  std::array<void*, kDeepestTrace> calls{};
  const int depth = backtrace(calls.data(), kDeepestTrace);
  // The lines and the array that points to them are one malloc block, so a single free releases
  // both.
  const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(calls.data(), depth), std::free);
  if (!lines) throw InvalidOperationError("The stack cannot be read");
  return fmt::to_string(fmt::join(std::span(lines.get(), depth), "\n"));
}

}  // namespace pelmar::SystemInfo
