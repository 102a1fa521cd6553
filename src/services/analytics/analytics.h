#pragma once

#include "platform/runtime/option.h"
#include "services/analytics/i_analytics.h"

namespace pelmar {

/// Turns every form of tracking into one event, which each edition delivers in its own way.
class Analytics : public IAnalytics {
 public:
  static Data GetParamsForMatch(const Match& match);

  void TrackEvent(std::string_view key) final { LogEvent(key, Nothing); }
  void TrackEvent(std::string_view key, std::string_view param, std::string_view value) final;
  void TrackEvent(std::string_view key, const Data& parameters) final { LogEvent(key, parameters); }
  void TrackMatchEvent(std::string_view eventKey, const Match& match, std::string_view detail) final;

 private:
  virtual void LogEvent(std::string_view key, const Option<Data>& parameters) = 0;
};

}  // namespace pelmar
