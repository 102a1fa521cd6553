#pragma once

#include <string>
#include <vector>

#include "services/analytics/analytics.h"
#include "services/analytics/analytics_repository.h"

namespace pelmar {

/// The hosted edition's analytics, which the host delivers.
class MultiplayerAnalytics final : public Analytics {
 public:
  explicit MultiplayerAnalytics(ITopicMessageBus& tmb) : _repository(tmb) {}

  using Analytics::TrackEvent;
  /// Takes name, value, name, value. An odd count is reported and sends nothing; a repeated name is an ArgumentError.
  void TrackEvent(std::string_view key, const std::vector<std::string>& args);

 private:
  void LogEvent(std::string_view key, const Option<Data>& parameters) override {
    _repository.LogEvent(key, parameters);
  }

  AnalyticsRepository _repository;
};

}  // namespace pelmar
