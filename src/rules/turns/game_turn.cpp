/*
 * Formats a turn as readable text, with the open flag first and then the events in their stored
 * order.
 */
#include "rules/turns/game_turn.h"

#include <fmt/format.h>

#include "platform/runtime/bool_text.h"

namespace pelmar {

std::string GameTurn::ToString() const {
  std::vector<std::string> events;
  events.reserve(GameEvents.size());
  for (const GameEvent& event : GameEvents) events.push_back(event.ToString());
  return fmt::format("Open: {0}\n{1}", BoolText(IsTurnOpen), fmt::join(events, "\n"));
}

}  // namespace pelmar
