/*
 * Writes a usage event as one console line, so an event "win" with level 3 gives "ANALYTICS: win
 * level=3".
 */
#include "platform/device/mobile/analytics_service.h"

#include <fmt/format.h>

#include "platform/runtime/console.h"

namespace pelmar {

void LocalAnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  std::string line = fmt::format("ANALYTICS: {}", name);
  // The visit formats whichever of the three types is held; parameters keep their order.
  for (const AnalyticsParameter& parameter : parameters)
    line +=
        std::visit([&](const auto& value) { return fmt::format(" {}={}", parameter.Name, value); }, parameter.Value);
  Console::Log(line);
}

}  // namespace pelmar
