/*
 * Carries a settled turn to the host and to the local blocs. Each public method picks a pair of
 * routes, one for AI and one for multiplayer matches; SyncAndPublish joins the turn to the current
 * match, and Follow runs the route that fits. A route's sync function is also its filter: an empty
 * result ends the work with nothing sent and nothing updated.
 */
#include "match/publishing/match_publisher.h"

#include "core/records/local_user.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/current_match.h"
#include "match/forms/match_conversion.h"
#include "match/match_extensions.h"
#include "match/match_turn.h"
#include "match/match_updater.h"

namespace pelmar {
namespace {

using namespace MatchTurn;

// Serves open and closed turns alike, since against the AI both are sent through UpdateMatch. A
// finished game is left to SyncCompletedAIMatch.
Option<AIMatchTurn> SyncAITurn(const AIMatchTurn& pair) {
  return AddTimestampToAIMatch(SyncGameData(WhereGameIsNotOver(pair)));
}

Option<AIMatchTurn> SyncCompletedAIMatch(const AIMatchTurn& pair) {
  return AddTimestampToAIMatch(SyncGameData(WhereGameIsOver(pair)));
}

// Lets a turn through only while the game goes on, the local player is still to move and the match
// is behind the turn. The filters run before SyncGameData, because afterwards the match would no
// longer be behind.
Option<MultiplayerMatchTurn> SyncPartialMultiplayerTurn(const MultiplayerMatchTurn& pair) {
  return SyncGameData(WhereMatchBehind(WhereIsPlayersTurn(WhereGameIsNotOver(pair))));
}

// The counterpart of the partial route: the turn must already have passed to the opponent. Only
// then is the opponent made the active player and the expire time marked stale, so a half-played
// turn never hands the match over.
Option<MultiplayerMatchTurn> SyncMultiplayerTurn(const MultiplayerMatchTurn& pair) {
  const auto handedOver = WhereMatchBehind(WhereIsOpponentsTurn(WhereGameIsNotOver(pair)));
  return SetExpireTimeStale(SetOpponentAsActive(SyncGameData(handedOver)));
}

// Whose turn it is plays no part here, unlike in the two routes for a running game.
Option<MultiplayerMatchTurn> SyncCompletedMultiplayerMatch(const MultiplayerMatchTurn& pair) {
  return SyncGameOverStatus(SyncGameData(WhereMatchBehind(WhereGameIsOver(pair))));
}

/// Null for a turn that is not of this match.
MatchTurnPtr Combine(const MatchPtr& match, const GameTurn& gameTurn) {
  const auto& events = gameTurn.GameEvents;
  // The empty check must come first, as back() on an empty list is undefined. The last event
  // speaks for the whole turn; a turn still settling when the player switches matches is dropped
  // here.
  if (events.empty() || events.back().MatchUuid != match->Uuid) return nullptr;
  return FromMatchAndTurn(match, gameTurn);
}

}  // namespace

MatchPublisher::MatchPublisher(CurrentMatch& currentMatch, LocalUser& localUser, IMatchRepository& matchRepository,
                               MatchUpdater& matchUpdater, MatchLoaderBloc& matchLoaderBloc)
    : _currentMatch(currentMatch),
      _localUser(localUser),
      _matchRepository(matchRepository),
      _matchUpdater(matchUpdater),
      _matchLoaderBloc(matchLoaderBloc) {}

void MatchPublisher::PublishPartialTurn(const GameTurn& gameTurn) {
  SyncAndPublish(gameTurn, {SyncAITurn, &IMatchRepository::UpdateMatch},
                 {SyncPartialMultiplayerTurn, &IMatchRepository::UpdateMatch});
}

void MatchPublisher::PublishTurn(const GameTurn& gameTurn) {
  SyncAndPublish(gameTurn, {SyncAITurn, &IMatchRepository::UpdateMatch},
                 {SyncMultiplayerTurn, &IMatchRepository::CompleteTurn});
}

void MatchPublisher::PublishCompletedMatch(const GameTurn& gameTurn) {
  SyncAndPublish(gameTurn, {SyncCompletedAIMatch, &IMatchRepository::CompleteMatch},
                 {SyncCompletedMultiplayerMatch, &IMatchRepository::CompleteMatch});
}

template <class Pair, class Form>
void MatchPublisher::Follow(const Route<Pair, Form>& route, const Pair& matchTurn) {
  // The form is built from the synced pair, and the same pair goes to the local update, so the
  // host and the blocs are told the same thing.
  const auto synced = route.Sync(matchTurn);
  if (!synced) return;
  Publish(*synced, (_matchRepository.*route.Send)(MatchConversion::ToTopicMessageMatch(*synced, _localUser.Uuid())));
}

void MatchPublisher::SyncAndPublish(const GameTurn& gameTurn, const AIRoute& ai, const MultiplayerRoute& multiplayer) {
  const auto match = _currentMatch.Match();
  // With no current match, or one that is over for the host, the pair is not even built, and the
  // null ends the method below.
  const auto matchTurn = match && !IsOverForTheHost(**match) ? Combine(*match, gameTurn) : nullptr;
  if (!matchTurn) return;
  ForAIVsMultiplayer(
      *matchTurn, [&](const auto& pair) { Follow(ai, pair); }, [&](const auto& pair) { Follow(multiplayer, pair); });
}

// The match on screen tells of an end once it holds the host's copy; an end that came behind the table, as a step of
// the table's was settling, is loaded only in a later frame.
bool MatchPublisher::IsOverForTheHost(const Match& match) const {
  // Null for an AI match, which therefore never counts as over here.
  const auto* multiplayer = MatchExtensions::AsMultiplayer(match);
  return multiplayer &&
         (MultiplayerMatchStatusExt::IsOver(multiplayer->Status) || _matchLoaderBloc.HasHeardTheEndOf(match.Uuid));
}

// The send is put in safe keeping first: nothing that the local update sets off may cancel it.
void MatchPublisher::Publish(const IMatchTurn& matchTurn, Task<> send) {
  _sends.Start(std::move(send));
  _matchUpdater.UpdateMatch(matchTurn);
}

}  // namespace pelmar
