#include "match/match_updater.h"

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/match_bloc.h"
#include "match/match_extensions.h"
#include "match/match_turn.h"
#include "platform/runtime/bool_text.h"
#include "rules/turns/game_turn_extensions.h"

namespace pelmar {
namespace {

// Narrower than IsMatchOver: a match that is muted or in error has not finished.
bool IsFinished(const Match& match) {
  const auto* multiplayer = MatchExtensions::AsMultiplayer(match);
  return multiplayer ? MultiplayerMatchStatusExt::IsOver(multiplayer->Status) : MatchExtensions::IsMatchOver(match);
}

std::string StatusText(const Match& match) {
  const auto* multiplayer = MatchExtensions::AsMultiplayer(match);
  return multiplayer ? ToString(multiplayer->Status) : std::string(BoolText(MatchExtensions::IsMatchOver(match)));
}

}  // namespace

void MatchUpdater::LoadNewMatch(const IMatchTurn& matchTurn) {
  const auto match = matchTurn.Match();
  _matchBloc.PushEvent(MatchBloc::LoadNewMatch(match));
  _gameTurnBloc.PushEvent(GameTurnBloc::LoadTurnForNewMatch(match->Uuid, matchTurn.GameTurn()));
}

void MatchUpdater::UpdateMatch(const IMatchTurn& matchTurn) {
  if (!_matchBloc.CurrentMatch()) return;
  ReportAnomalies(matchTurn);
  const auto match = matchTurn.Match();
  _matchBloc.PushEvent(MatchBloc::UpdateMatch(match));
  _gameTurnBloc.PushEvent(GameTurnBloc::LoadTurnForCurrentMatch(match->Uuid, matchTurn.GameTurn()));
}

void MatchUpdater::ClearMatch() {
  _matchBloc.PushEvent(MatchBloc::ClearMatch{});
  _gameTurnBloc.PushEvent(GameTurnBloc::ClearMatch{});
}

void MatchUpdater::ReportAnomalies(const IMatchTurn& update) const {
  const auto match = update.Match();
  if (match->Uuid != CurrentUuid()) {
    Remote::Log(*this, "UpdateMatch match uuid mismatch", "Current:" + CurrentUuid() + " TMMatch:" + match->Uuid);
  }
  const auto game = GameTurnExtensions::LatestGameData(update.GameTurn());
  if (!game) return ReportMissingGameData(*match);
  ReportWhoseTurnMismatch(*match, *game);
  ReportGameUuidMismatch(*match, *game);
}

void MatchUpdater::ReportMissingGameData(const Match& match) const {
  if (match.Step == 0) return;
  Remote::Log(*this, "GameTurn missing data",
              fmt::format("Step: {0} Current: {1} TMMatch:{2} {3}", match.Step, CurrentUuid(), match.Uuid,
                          Remote::LastIncomingRawTM()));
}

void MatchUpdater::ReportWhoseTurnMismatch(const Match& match, const GameData& game) const {
  if (IsFinished(match)) return;
  const bool isPlayersTurn = MatchExtensions::IsPlayersTurn(match);
  if (isPlayersTurn == game.IsGoodGuysTurn) return;
  Remote::Log(*this, "Whose turn mismatch",
              fmt::format("Match:{0}:{1}:{2}:{3} Game:{4}:{5}:{6}:{7} CurrentMatch:{8}", BoolText(isPlayersTurn),
                          match.Step, StatusText(match), match.Uuid, BoolText(game.IsGoodGuysTurn), game.Step,
                          BoolText(game.IsOver), game.matchUUID, CurrentUuid()));
}

void MatchUpdater::ReportGameUuidMismatch(const Match& match, const GameData& game) const {
  if (match.Uuid == game.matchUUID) return;
  Remote::Log(*this, "UpdateMatch game turn uuid mismatch",
              "Current:" + CurrentUuid() + " TMMatch:" + match.Uuid + " TMGameTurn:" + game.matchUUID);
}

std::string MatchUpdater::CurrentUuid() const { return MatchBloc::GetMatchUuid(_matchBloc.CurrentState()); }

}  // namespace pelmar
