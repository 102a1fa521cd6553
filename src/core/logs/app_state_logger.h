#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "core/logs/i_app_state_logger.h"

namespace pelmar {

/// The rolling, time-stamped record of the app's road, which a health warning carries.
class AppStateLogger : public IAppStateLogger {
 public:
  /// The line that makes this many pushes the oldest out, so one fewer are kept.
  static constexpr std::size_t MaxEntries = 100;
  /// What a line says in place of a uuid or a state that is absent.
  static constexpr const char* None = "None";

  void Log(std::string_view text) override;
  /// Empties the log into one text, oldest line first, which also goes to the console.
  std::string Flush();
  void Clear() { _entries.clear(); }

 private:
  std::deque<std::string> _entries;
};

}  // namespace pelmar
