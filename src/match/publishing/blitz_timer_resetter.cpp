/*
 * Watches open turns and asks for a blitz clock reset at each dealt hand or opponent's pass that
 * lies beyond the match's step cursor. Start must be called once the blocs exist; from then on
 * OnOpenTurn filters events and ResetTimer sends the request and moves the cursor.
 */
#include "match/publishing/blitz_timer_resetter.h"

#include <algorithm>

#include "core/logs/remote.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "match/repository/i_match_repository.h"

namespace pelmar {

void BlitzTimerResetter::Start() {
  _openTurns = _gameTurnBloc.When<GameTurnBloc::OpenTurn>().Subscribe(
      [this](const GameTurnBloc::OpenTurn& open) { OnOpenTurn(open.GameTurn); });
}

void BlitzTimerResetter::OnOpenTurn(const GameTurn& turn) {
  const auto match = _currentMatch.Match();
  if (!MatchExtensions::IsType(match, MatchType::Blitz) || !MatchExtensions::IsPlayersTurn(match)) return;
  const std::string& matchUuid = (*match)->Uuid;
  // A match seen for the first time starts at 0. With the cursor at 4 and resetting events at
  // steps 3 and 6, only step 6 asks, and the cursor becomes 6.
  int& stepCursor = _stepCursors[matchUuid];
  for (const auto& event : turn.GameEvents) {
    const bool resets = std::ranges::count(ResettingEventKeys, event.EventKey) > 0;
    if (resets && event.GameData().Step > stepCursor) ResetTimer(matchUuid, stepCursor, event.GameData().Step);
  }
}

void BlitzTimerResetter::ResetTimer(const std::string& matchUuid, int& stepCursor, int step) {
  try {
    _matchRepository.ResetBlitzTimer(matchUuid);
    // Moved only after the call returns, so a call that throws is tried again at the next open
    // turn.
    stepCursor = step;
  } catch (const std::exception& error) {
    Remote::Log(*this, "ResetTimer", ExceptionExtensions::Log(error));
  }
}

}  // namespace pelmar
