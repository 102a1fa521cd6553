#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rules/state/game_data.h"

namespace pelmar {

/// One recorded step of a game.
struct GameEvent {
  /// One of the keys of `GameEventType`.
  std::string EventKey;
  std::string MatchUuid;

  /// Fails for an empty key or uuid.
  GameEvent(std::string_view eventKey, pelmar::GameData gameData, std::string_view matchUuid);

  /// The state after the step.
  const pelmar::GameData& GameData() const { return *_gameData; }

  GameEvent Copy() const;
  std::string ToString() const;

 private:
  // Shared, as a recorded state never changes and a turn's events are copied at each of its steps.
  std::shared_ptr<const pelmar::GameData> _gameData;
};

namespace GameEventExtensions {

/// The same step as the other player sees it.
GameEvent CopyWithSwappedPlayers(const GameEvent& gameEvent);

}  // namespace GameEventExtensions
}  // namespace pelmar
