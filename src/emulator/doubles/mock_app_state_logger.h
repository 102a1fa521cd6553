#pragma once

#include "core/logs/i_app_state_logger.h"
#include "platform/runtime/console.h"

namespace pelmar {

/// Writes the app's road straight to the console.
class MockAppStateLogger final : public IAppStateLogger {
 public:
  void Log(std::string_view line) override { Console::Log(line); }
};

}  // namespace pelmar
