#pragma once

#include <string_view>

#include "core/host/data.h"

namespace pelmar {

class Match;

/// Reports usage events, by the names in AnalyticsKey. Nothing waits for a report.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void TrackEvent(std::string_view key) = 0;
  virtual void TrackEvent(std::string_view key, std::string_view param, std::string_view value) = 0;
  virtual void TrackEvent(std::string_view key, const Data& parameters) = 0;
  /// The match's parameters, and the detail unless it is empty.
  virtual void TrackMatchEvent(std::string_view eventKey, const Match& match, std::string_view detail) = 0;
};

}  // namespace pelmar
