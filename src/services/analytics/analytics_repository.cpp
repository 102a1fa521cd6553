/*
 * Wraps an event's name and parameters in one JSON object and sends it over the host's message
 * bus; without parameters, "params" is null.
 */
#include "services/analytics/analytics_repository.h"

#include <nlohmann/json.hpp>

#include "core/host/i_topic_message_bus.h"

namespace pelmar {

void AnalyticsRepository::LogEvent(std::string_view eventName, const Option<Data>& parameters) {
  const Json event{{"name", eventName}, {"params", parameters ? parameters->AsJson() : Json()}};
  _tmb.SendMessage("CLIENT.ANALYTICS", "LOG_EVENT", Data(event));
}

}  // namespace pelmar
