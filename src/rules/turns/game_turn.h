#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/turns/game_event.h"

namespace pelmar {

/// The events of one player's turn: what a device publishes, receives and replays.
struct GameTurn {
  /// Oldest first.
  std::vector<GameEvent> GameEvents;
  /// The turn is still being played.
  bool IsTurnOpen;

  GameTurn(bool isTurnOpen, std::vector<GameEvent> gameEvents)
      : GameEvents(std::move(gameEvents)), IsTurnOpen(isTurnOpen) {}

  std::string ToString() const;
};

}  // namespace pelmar
