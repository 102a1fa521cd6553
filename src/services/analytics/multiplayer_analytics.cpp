/*
 * Turns a flat list of names and values into one parameter object and sends it on as an event; an
 * empty list sends the event without parameters.
 */
#include "services/analytics/multiplayer_analytics.h"

#include <nlohmann/json.hpp>

#include "core/extensions/utilities.h"
#include "platform/runtime/console.h"

namespace pelmar {
namespace {

Data FromPairs(const std::vector<std::string>& args) {
  Json parameters = Json::object();
  // Reads in twos, which relies on the caller's check for an even count: a, 1, b, 2 becomes a = 1
  // and b = 2.
  for (size_t name = 0; name < args.size(); name += 2) {
    const bool isNew = parameters.emplace(args[name], args[name + 1]).second;
    if (!isNew) throw ArgumentError("The parameter is given twice: " + args[name]);
  }
  return Data(std::move(parameters));
}

}  // namespace

void MultiplayerAnalytics::TrackEvent(std::string_view key, const std::vector<std::string>& args) {
  if (args.empty()) return TrackEvent(key);
  if (args.size() % 2 == 0) return TrackEvent(key, FromPairs(args));
  Console::Log("AnalyticsManager.TrackEvent Invalid Params " + Utilities::VerboseDescription(args));
}

}  // namespace pelmar
