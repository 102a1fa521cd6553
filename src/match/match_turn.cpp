#include "match/match_turn.h"

#include "match/match_extensions.h"

namespace pelmar::MatchTurn {
namespace {

using GameTurnExtensions::LatestGameData;

template <class Pair>
Option<Pair> Narrowed(const IMatchTurn& matchTurn) {
  const auto* pair = dynamic_cast<const Pair*>(&matchTurn);
  return pair != nullptr ? Something(*pair) : Nothing;
}

/// The pair with the copy that `copy` makes of its casual or blitz match. Nothing for any other kind.
Option<MultiplayerMatchTurn> WithCopy(const MultiplayerMatchTurn& pair, const auto& copy) {
  if (const auto casual = MatchExtensions::WhereCasual(pair.Match())) return CopyWithMatch(pair, copy(**casual));
  if (const auto blitz = MatchExtensions::WhereBlitz(pair.Match())) return CopyWithMatch(pair, copy(**blitz));
  return Nothing;
}

Option<MultiplayerMatchTurn> Synced(const Option<MultiplayerMatchTurn>& pair,
                                    MultiplayerMatch::Changes (*changesFor)(const GameData&)) {
  const auto state = pair ? LatestGameData(pair->GameTurn()) : Nothing;
  if (!state) return Nothing;
  return WithCopy(*pair, [&](const auto& match) { return match.CopyWith(changesFor(*state)); });
}

MultiplayerMatch::Changes ScoresAndStep(const GameData& state) {
  return {.LocalPlayerScore = state.GoodGuy.Score, .OpponentPlayerScore = state.BadGuy.Score, .Step = state.Step};
}

MultiplayerMatch::Changes Outcome(const GameData& state) {
  using enum PlayerInMatchStatus;
  const bool hasWon = IsGoodGuyWinning(state);
  return {.LocalPlayerStatus = hasWon ? Won : Lost,
          .OpponentPlayerStatus = hasWon ? Lost : Won,
          .Status = MultiplayerMatchStatus::Ended};
}

}  // namespace

MatchTurnPtr FromMatchAndTurn(const MatchPtr& match, Option<GameTurn> gameTurn) {
  if (const auto ai = MatchExtensions::WhereAI(match)) return std::make_shared<AIMatchTurn>(*ai, std::move(gameTurn));
  const auto multiplayer = MatchExtensions::WhereMultiplayer(match);
  if (!multiplayer) throw InvalidOperationError("invalid match type in MatchTurn.FromMatchAndTurn");
  return std::make_shared<MultiplayerMatchTurn>(*multiplayer, std::move(gameTurn));
}

Option<AIMatchTurn> WhereAI(const IMatchTurn& matchTurn) { return Narrowed<AIMatchTurn>(matchTurn); }

Option<MultiplayerMatchTurn> WhereMultiplayer(const IMatchTurn& matchTurn) {
  return Narrowed<MultiplayerMatchTurn>(matchTurn);
}

bool IsGoodGuyWinning(const GameData& gameData) { return gameData.GoodGuy.Score > gameData.BadGuy.Score; }

Option<AIMatchTurn> SyncGameData(const Option<AIMatchTurn>& matchTurn) {
  const auto state = matchTurn ? LatestGameData(matchTurn->GameTurn()) : Nothing;
  if (!state) return Nothing;
  const AIMatch::Changes changes{
      .PlayerScore = state->GoodGuy.Score, .AIScore = state->BadGuy.Score, .Step = state->Step};
  return CopyWithMatch(*matchTurn, matchTurn->Record()->CopyWith(changes));
}

Option<MultiplayerMatchTurn> SyncGameData(const Option<MultiplayerMatchTurn>& matchTurn) {
  return Synced(matchTurn, ScoresAndStep);
}

Option<AIMatchTurn> AddTimestampToAIMatch(const Option<AIMatchTurn>& matchTurn) {
  if (!matchTurn) return Nothing;
  return CopyWithMatch(*matchTurn, matchTurn->Record()->CopyWith({.Updated = Timestamp::Now()}));
}

Option<MultiplayerMatchTurn> SetOpponentAsActive(const Option<MultiplayerMatchTurn>& matchTurn) {
  if (!matchTurn) return Nothing;
  return WithCopy(*matchTurn, [](const auto& match) { return match.CopyWithOpponentAsActivePlayer(); })
      .OrElse(matchTurn);
}

Option<MultiplayerMatchTurn> SetExpireTimeStale(const Option<MultiplayerMatchTurn>& matchTurn) {
  const auto blitz = matchTurn ? MatchExtensions::WhereBlitz(matchTurn->Match()) : Nothing;
  return blitz ? CopyWithMatch(*matchTurn, (*blitz)->CopyWithStaleExpireTime()) : matchTurn;
}

Option<MultiplayerMatchTurn> SyncGameOverStatus(const Option<MultiplayerMatchTurn>& matchTurn) {
  return Synced(matchTurn, Outcome);
}

}  // namespace pelmar::MatchTurn
