/*
 * Answers questions about a turn, mostly from the state of its last event. Latest supplies that
 * state or a blank one, so the plain readers need no check for emptiness, while LatestGameData and
 * WhereGameData test for events first and never give the blank state out as a real one. The
 * overloads for an optional turn swap a missing one for an empty turn and pass it on.
 */
#include "rules/turns/game_turn_extensions.h"

#include <algorithm>

namespace pelmar::GameTurnExtensions {
namespace {

const GameTurn& OrNoEvents(const Option<GameTurn>& turn) {
  // Static, because the returned reference must outlive this call.
  static const GameTurn kNoEvents(/*isTurnOpen=*/false, {});
  return turn ? *turn : kNoEvents;
}

/// Without events, a blank state: all its numbers are 0 and all its flags clear.
const GameData& Latest(const GameTurn& turn) {
  static const GameData kBlank;
  return turn.GameEvents.empty() ? kBlank : turn.GameEvents.back().GameData();
}

}  // namespace

Option<GameEvent> LatestGameEvent(const GameTurn& turn) {
  if (turn.GameEvents.empty()) return Nothing;
  return turn.GameEvents.back();
}

Option<GameData> LatestGameData(const GameTurn& turn) {
  if (turn.GameEvents.empty()) return Nothing;
  return Latest(turn);
}

int LatestStep(const GameTurn& turn) { return Latest(turn).Step; }

Option<GameTurn> WhereGameData(const GameTurn& turn, const GameDataPredicate& where) {
  // The test for events comes first, so that a predicate which holds for zeros cannot let an empty
  // turn through.
  if (turn.GameEvents.empty() || !where(Latest(turn))) return Nothing;
  return turn;
}

// Looks at the last step alone. With steps 3, 4 and 5, a bound of 4 returns the whole turn and a
// bound of 5 returns Nothing.
Option<GameTurn> WhereStepGreaterThan(const GameTurn& turn, int step) {
  return WhereGameData(turn, [step](const GameData& data) { return data.Step > step; });
}

// Scans from the front of the list: with steps 3, 5 and 6, a bound of 3 gives the state of step 5.
Option<GameData> FirstGameDataAfterStep(const GameTurn& turn, int step) {
  for (const GameEvent& event : turn.GameEvents) {
    if (event.GameData().Step > step) return event.GameData();
  }
  return Nothing;
}

bool ContainsStep(const GameTurn& turn, int step) {
  return std::ranges::any_of(turn.GameEvents, [step](const GameEvent& event) { return event.GameData().Step == step; });
}

bool IsPlayersTurn(const GameTurn& turn) { return Latest(turn).IsGoodGuysTurn; }

// A tie is no win, since the scores are compared strictly. Without events IsOver is clear, so the
// answer is false.
bool DidPlayerWin(const GameTurn& turn) { return Latest(turn).IsOver && IsPlayerAhead(turn); }

bool IsPlayerAhead(const GameTurn& turn) { return Latest(turn).GoodGuy.Score > Latest(turn).BadGuy.Score; }

int ScoreThisTurn(const GameTurn& turn) { return Latest(turn).MostRecentScore; }

Option<GameEvent> LatestGameEvent(const Option<GameTurn>& turn) { return LatestGameEvent(OrNoEvents(turn)); }

Option<GameData> LatestGameData(const Option<GameTurn>& turn) { return LatestGameData(OrNoEvents(turn)); }

int LatestStep(const Option<GameTurn>& turn) { return LatestStep(OrNoEvents(turn)); }

Option<GameTurn> WhereGameData(const Option<GameTurn>& turn, const GameDataPredicate& where) {
  return WhereGameData(OrNoEvents(turn), where);
}

Option<GameTurn> WhereStepGreaterThan(const Option<GameTurn>& turn, int step) {
  return WhereStepGreaterThan(OrNoEvents(turn), step);
}

Option<GameData> FirstGameDataAfterStep(const Option<GameTurn>& turn, int step) {
  return FirstGameDataAfterStep(OrNoEvents(turn), step);
}

}  // namespace pelmar::GameTurnExtensions
