#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelmar {

/// One named value of a usage event.
struct AnalyticsParameter {
  std::string Name;
  std::variant<std::string, std::int64_t, double> Value;

  bool operator==(const AnalyticsParameter&) const = default;
};

/// The mobile platform's record of usage events.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// Writes each event to the console, and sends nothing anywhere.
class LocalAnalyticsService final : public IAnalyticsService {
 public:
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
};

}  // namespace pelmar
