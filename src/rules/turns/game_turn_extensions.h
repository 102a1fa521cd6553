#pragma once

#include <functional>

#include "platform/runtime/option.h"
#include "rules/turns/game_turn.h"

/// Questions about a turn. No turn at all answers as a turn without events does.
namespace pelmar::GameTurnExtensions {

using GameDataPredicate = std::function<bool(const GameData&)>;

Option<GameEvent> LatestGameEvent(const GameTurn& turn);
Option<GameEvent> LatestGameEvent(const Option<GameTurn>& turn);

Option<GameData> LatestGameData(const GameTurn& turn);
Option<GameData> LatestGameData(const Option<GameTurn>& turn);

/// 0 without events.
int LatestStep(const GameTurn& turn);
int LatestStep(const Option<GameTurn>& turn);

/// The turn, when its latest state satisfies `where`.
Option<GameTurn> WhereGameData(const GameTurn& turn, const GameDataPredicate& where);
Option<GameTurn> WhereGameData(const Option<GameTurn>& turn, const GameDataPredicate& where);

Option<GameTurn> WhereStepGreaterThan(const GameTurn& turn, int step);
Option<GameTurn> WhereStepGreaterThan(const Option<GameTurn>& turn, int step);

Option<GameData> FirstGameDataAfterStep(const GameTurn& turn, int step);
Option<GameData> FirstGameDataAfterStep(const Option<GameTurn>& turn, int step);

bool ContainsStep(const GameTurn& turn, int step);
bool IsPlayersTurn(const GameTurn& turn);
bool DidPlayerWin(const GameTurn& turn);
bool IsPlayerAhead(const GameTurn& turn);
int ScoreThisTurn(const GameTurn& turn);

}  // namespace pelmar::GameTurnExtensions
