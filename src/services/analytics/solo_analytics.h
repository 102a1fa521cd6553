#pragma once

#include "services/analytics/analytics.h"

namespace pelmar {

class IAnalyticsService;

/// The solo edition's analytics, which go straight to the platform's service.
class SoloAnalytics final : public Analytics {
 public:
  explicit SoloAnalytics(IAnalyticsService& service) : _service(service) {}

 private:
  void LogEvent(std::string_view key, const Option<Data>& parameters) override;

  IAnalyticsService& _service;
};

}  // namespace pelmar
