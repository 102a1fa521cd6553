#pragma once

#include <string>
#include <string_view>

#include "rules/state/game_data.h"

namespace pelmar {

/// One recorded step of a game.
struct GameEvent {
  /// One of the keys of `GameEventType`.
  std::string EventKey;
  std::string MatchUuid;
  /// The state after the step.
  pelmar::GameData GameData;

  /// Fails for an empty key or uuid.
  GameEvent(std::string_view eventKey, pelmar::GameData gameData, std::string_view matchUuid);

  GameEvent Copy() const;
  std::string ToString() const;
};

namespace GameEventExtensions {

/// The same step as the other player sees it.
GameEvent CopyWithSwappedPlayers(const GameEvent& gameEvent);

}  // namespace GameEventExtensions
}  // namespace pelmar
