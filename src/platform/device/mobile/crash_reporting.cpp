/*
 * Records an uncaught error and the stack in a file through the process's terminate handler, then
 * passes control to the handler that was there before.
 */
#include "platform/device/mobile/crash_reporting.h"

#include <fstream>
#include <utility>

#include "platform/device/storage/data_folder.h"
#include "platform/device/system_info.h"

namespace pelmar {
namespace {

std::string UncaughtError() {
  try {
    // There is no current exception when std::terminate was called directly.
    if (const auto error = std::current_exception()) std::rethrow_exception(error);
    return "The program was terminated";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "An error of unknown type";
  }
}

}  // namespace

LocalCrashReporting::LocalCrashReporting(const DataFolder& folder) : _file(folder / kFileName) {}

void LocalCrashReporting::SetReportUncaughtExceptionsAsFatal(bool fatal) {
  // Undoing first keeps a second call with true from saving this class's own handler as the
  // replaced one.
  if (_replacedHandler) std::set_terminate(std::exchange(_replacedHandler, nullptr));
  if (fatal) _replacedHandler = std::set_terminate([] { Current().ReportAndEnd(); });
}

void LocalCrashReporting::ReportAndEnd() const {
  // Restored before the writing, so that a failure there does not come back here.
  std::set_terminate(_replacedHandler);
  std::ofstream(_file) << UncaughtError() << '\n' << SystemInfo::StackTrace() << '\n';
  std::terminate();
}

}  // namespace pelmar
