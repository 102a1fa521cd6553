#pragma once

#include <exception>
#include <filesystem>
#include <string_view>

#include "platform/runtime/ambient.h"

namespace pelmar {

class DataFolder;

/// The mobile platform's record of what ended the game.
class ICrashReporting {
 public:
  virtual ~ICrashReporting() = default;

  virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

/// Leaves the last crash's error and stack in a file of the data folder, and sends nothing anywhere.
class LocalCrashReporting final : public ICrashReporting, public Ambient<LocalCrashReporting> {
 public:
  static constexpr std::string_view kFileName = "last-crash.txt";

  explicit LocalCrashReporting(const DataFolder& folder);
  ~LocalCrashReporting() override { SetReportUncaughtExceptionsAsFatal(false); }

  void SetReportUncaughtExceptionsAsFatal(bool fatal) override;

 private:
  [[noreturn]] void ReportAndEnd() const;

  std::filesystem::path _file;
  std::terminate_handler _replacedHandler = nullptr;
};

}  // namespace pelmar
