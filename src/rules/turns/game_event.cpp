/*
 * Records a step as a key, a match uuid and a shared pointer to a constant state, so copying an
 * event shares its state. Copy and the swapped copy build a new state without heads or board
 * count.
 */
#include "rules/turns/game_event.h"

#include <utility>

#include <fmt/format.h>

#include "platform/runtime/errors.h"
#include "rules/state/game_data_helper.h"
#include "rules/turns/game_event_type.h"

namespace pelmar {

GameEvent::GameEvent(std::string_view eventKey, pelmar::GameData gameData, std::string_view matchUuid)
    : EventKey(eventKey),
      MatchUuid(matchUuid),
      _gameData(std::make_shared<const pelmar::GameData>(std::move(gameData))) {
  if (EventKey.empty()) throw ArgumentNullError("eventKey");
  if (MatchUuid.empty()) throw ArgumentNullError("matchUuid");
}

GameEvent GameEvent::Copy() const { return {EventKey, GameDataHelper::Copy(GameData()), MatchUuid}; }

std::string GameEvent::ToString() const { return fmt::format("Key:{0}\nData:{1}", EventKey, GameData().ToString()); }

GameEvent GameEventExtensions::CopyWithSwappedPlayers(const GameEvent& gameEvent) {
  // Key and state change sides together: GPNN with GoodGuy to move becomes BPNN with BadGuy to
  // move.
  return {GameEventType::SwapPlayerKey(gameEvent.EventKey),
          GameDataHelper::CopyWithSwappedPlayers(gameEvent.GameData()), gameEvent.MatchUuid};
}

}  // namespace pelmar
