#pragma once

#include <string_view>

namespace pelmar {

/// Where components note the road that the app has taken, a short line at a time.
class IAppStateLogger {
 public:
  virtual ~IAppStateLogger() = default;

  virtual void Log(std::string_view text) = 0;
};

}  // namespace pelmar
