#pragma once

#include <string_view>

#include "core/logs/app_state_logger.h"

namespace pelmar {

/// The app-state log of a class that also works without one.
class OptionalAppStateLog {
 public:
  OptionalAppStateLog(AppStateLogger* logger = nullptr) : _logger(logger) {}

  void Log(std::string_view text) const {
    if (_logger != nullptr) _logger->Log(text);
  }

  AppStateLogger* Get() const { return _logger; }

 private:
  AppStateLogger* _logger;
};

}  // namespace pelmar
