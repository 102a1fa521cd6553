#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/option.h"
#include "rules/turns/game_turn.h"

namespace pelmar {

/// Collects the events of a turn. What it refuses, it reports to the remote log.
class GameTurnBuilder {
 public:
  /// An open turn without events.
  GameTurnBuilder() = default;
  explicit GameTurnBuilder(const GameTurn& existingTurn);

  /// Records a new step, provided that it comes after the last one.
  void AddGameEvent(std::string_view matchUuid, std::string_view eventKey, const Option<GameData>& gameDataOpt);

  /// Appends an event whatever its step, provided that it belongs to the same match as the others.
  void AppendGameEvent(const GameEvent& ge);
  void AppendGameEvent(std::string_view matchUuid, std::string_view eventKey, const GameData& gameData);

  void CloseTurn() { _isTurnOpen = false; }

  /// Nothing when there is no event.
  Option<GameTurn> Build() const&;
  /// The same, taking the events rather than copying them.
  Option<GameTurn> Build() &&;

 private:
  bool Accepts(std::string_view matchUuid) const;
  void ReportOtherMatch(std::string_view matchUuid) const;

  std::vector<GameEvent> _gameEvents;
  bool _isTurnOpen = true;
  int _currentStep = 0;
};

}  // namespace pelmar
