#pragma once

#include <string>
#include <utility>

#include "platform/runtime/errors.h"

namespace pelmar {

/// The base of the states and events that are about one match. It refuses an empty uuid.
struct WithMatchUuid {
  explicit WithMatchUuid(std::string matchUuid) : MatchUuid(std::move(matchUuid)) {
    if (MatchUuid.empty()) throw ArgumentNullError("matchUuid");
  }

  std::string MatchUuid;
};

}  // namespace pelmar
