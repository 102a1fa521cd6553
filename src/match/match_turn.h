#pragma once

#include <concepts>
#include <functional>

#include "match/i_match_turn.h"
#include "rules/turns/game_turn_extensions.h"

/// Builds and filters pairs of a match and its turn, and brings the match in line with the turn's latest state.
/// Filters and steps take an optional pair, so that they chain: `SyncGameData(WhereGameIsOver(pair))`.
namespace pelmar::MatchTurn {

/// Raises an InvalidOperationError for a match of neither kind.
MatchTurnPtr FromMatchAndTurn(const MatchPtr& match, Option<GameTurn> gameTurn);

Option<AIMatchTurn> WhereAI(const IMatchTurn& matchTurn);
Option<MultiplayerMatchTurn> WhereMultiplayer(const IMatchTurn& matchTurn);

auto ForAIVsMultiplayer(const IMatchTurn& mt, auto&& ai, auto&& multiplayer) {
  if (const auto* pair = dynamic_cast<const AIMatchTurn*>(&mt)) return ai(*pair);
  if (const auto* pair = dynamic_cast<const MultiplayerMatchTurn*>(&mt)) return multiplayer(*pair);
  throw InvalidOperationError("invalid MatchTurn type");
}

/// The pair, when its turn has a latest state and that satisfies `where`.
template <std::derived_from<IMatchTurn> Pair>
Option<Pair> WhereGameData(const Pair& matchTurn, const GameTurnExtensions::GameDataPredicate& where) {
  if (!GameTurnExtensions::LatestGameData(matchTurn.GameTurn()).Where(where)) return Nothing;
  return matchTurn;
}

template <class Pair>
Option<Pair> WhereGameData(const Option<Pair>& matchTurn, const GameTurnExtensions::GameDataPredicate& where) {
  return matchTurn ? WhereGameData(*matchTurn, where) : Nothing;
}

auto WhereIsPlayersTurn(const auto& matchTurn) { return WhereGameData(matchTurn, &GameData::IsGoodGuysTurn); }

auto WhereIsOpponentsTurn(const auto& matchTurn) {
  return WhereGameData(matchTurn, std::not_fn(&GameData::IsGoodGuysTurn));
}

auto WhereGameIsOver(const auto& matchTurn) { return WhereGameData(matchTurn, &GameData::IsOver); }

auto WhereGameIsNotOver(const auto& matchTurn) { return WhereGameData(matchTurn, std::not_fn(&GameData::IsOver)); }

/// The pair, when the match has not reached the turn's latest step.
template <class Pair>
Option<Pair> WhereMatchBehind(const Option<Pair>& matchTurn) {
  return matchTurn.Where(
      [](const Pair& pair) { return pair.Match()->Step < GameTurnExtensions::LatestStep(pair.GameTurn()); });
}

template <class Kind>
MatchTurnOf<Kind> CopyWithMatch(const MatchTurnOf<Kind>& matchTurn, typename MatchTurnOf<Kind>::KindPtr match) {
  return {std::move(match), matchTurn.GameTurn()};
}

/// A tie is not winning.
bool IsGoodGuyWinning(const GameData& gameData);

/// Takes over the scores and the step. Nothing for a turn without a state.
Option<AIMatchTurn> SyncGameData(const Option<AIMatchTurn>& matchTurn);
Option<MultiplayerMatchTurn> SyncGameData(const Option<MultiplayerMatchTurn>& matchTurn);

Option<AIMatchTurn> AddTimestampToAIMatch(const Option<AIMatchTurn>& matchTurn);
Option<MultiplayerMatchTurn> SetOpponentAsActive(const Option<MultiplayerMatchTurn>& matchTurn);
/// Changes a blitz match only.
Option<MultiplayerMatchTurn> SetExpireTimeStale(const Option<MultiplayerMatchTurn>& matchTurn);
/// Ends the match, won or lost by the scores. The caller checks that the game is over.
Option<MultiplayerMatchTurn> SyncGameOverStatus(const Option<MultiplayerMatchTurn>& matchTurn);

}  // namespace pelmar::MatchTurn
