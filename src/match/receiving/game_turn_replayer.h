#pragma once

#include <utility>

#include "rules/turns/game_turn.h"

namespace pelmar {

class AppStateLogger;

/// Posts the steps of a stored turn that the scene has not shown yet, as if they were being played now.
class GameTurnReplayer {
 public:
  /// `currentStep` is the latest step already shown. The log is optional.
  GameTurnReplayer(GameTurn gameTurn, int currentStep, AppStateLogger* asl)
      : _gameTurn(std::move(gameTurn)), _currentStep(currentStep), _asl(asl) {}

  /// Replays the new steps, if there are any, and then lays the game out as the last one left it.
  void ReplayTurn() const;

  /// Shows the board as it was at the first new step.
  void ShowBonesOnBoard() const;

  bool HasNewData() const;

 private:
  bool IsNew(const GameEvent& event) const { return event.GameData().Step > _currentStep; }
  void Replay(const GameEvent& event) const;

  GameTurn _gameTurn;
  int _currentStep;
  AppStateLogger* _asl;
};

}  // namespace pelmar
