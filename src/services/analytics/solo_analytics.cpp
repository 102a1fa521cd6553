/*
 * Turns an event's JSON parameters into the typed list that the platform's service takes; an event
 * without parameters takes the same path with an empty Data.
 */
#include "services/analytics/solo_analytics.h"

#include <nlohmann/json.hpp>

#include "core/extensions/utilities.h"
#include "platform/device/mobile/analytics_service.h"

namespace pelmar {
namespace {

AnalyticsParameter ToParameter(const std::string& name, const Json& value) {
  // Whole numbers and fractions keep their type. Anything else goes out as text, as does the win
  // score, which is text already.
  if (value.is_number_integer()) return {name, value.get<std::int64_t>()};
  if (value.is_number_float()) return {name, value.get<double>()};
  return {name, Utilities::TextOf(value)};
}

}  // namespace

void SoloAnalytics::LogEvent(std::string_view key, const Option<Data>& parameters) {
  const Data given = parameters.GetOrElse(Data());
  std::vector<AnalyticsParameter> converted;
  for (const auto& [name, value] : given.AsJson().items()) converted.push_back(ToParameter(name, value));
  _service.LogEvent(key, converted);
}

}  // namespace pelmar
