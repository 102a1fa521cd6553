#include "scene/hud/game_reloader.h"

#include "core/records/multiplayer_match.h"
#include "match/actions/i_match_actions.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/blocs/publish_status_bloc.h"
#include "match/match_extensions.h"

namespace pelmar {

void GameReloader::SetDependencies(PublishStatusBloc& publishStatusBloc, MatchLoaderBloc& matchLoaderBloc,
                                   IMatchActions& matchActions, MatchBloc& matchBloc) {
  _publishStatusBloc = &publishStatusBloc;
  _matchLoaderBloc = &matchLoaderBloc;
  _matchActions = &matchActions;
  _matchBloc = &matchBloc;
  OnDependenciesSet();
}

void GameReloader::Show() { ShowFor(MatchExtensions::GetMatchUuid(_matchBloc->CurrentMatch())); }

void GameReloader::ShowFor(const std::string& matchUuid) {
  if (!IsResultFinal(matchUuid)) SetShowing(true);
}

void GameReloader::Init() {
  InjectedBehaviour::Init();
  Keep(_publishStatusBloc->When<PublishStatusBloc::Error>().Subscribe([this](const auto&) { Show(); }));
  Keep(_matchLoaderBloc->When<MatchLoaderBloc::Error>().Subscribe(
      [this](const auto& failed) { ShowFor(failed.MatchUuid); }));
  Keep(_matchLoaderBloc->When<MatchLoaderBloc::Loaded>().Subscribe([this](const auto&) { Hide(); }));
  // With the match gone there is nothing to reload, and the prompt would cover whatever takes its place.
  Keep(_matchLoaderBloc->When<MatchLoaderBloc::NotLoaded>().Subscribe([this](const auto&) { Hide(); }));
  Keep(_matchBloc->OnStateChanges().Subscribe([this](const MatchBloc::State& state) { OnMatchState(state); }));
}

void GameReloader::OnMatchState(const MatchBloc::State& state) {
  const auto* held = As<MatchBloc::MatchState>(state);
  if (held == nullptr || Is<MatchBloc::ActiveMatch>(state)) {
    _playedOn = held ? held->Match->Updated : Nothing;
    _finalMatchUuid = Nothing;
  } else if (IsHostsWord(*held->Match)) {
    _finalMatchUuid = held->Match->Uuid;
    // A failed load of the match that was to take its place still wants its reload.
    const auto* failed = As<MatchLoaderBloc::Error>(_matchLoaderBloc->CurrentState());
    if (!failed || failed->MatchUuid == held->Match->Uuid) Hide();
  }
}

// The one end that a table makes itself is the completion of its last move, which keeps the time of the copy that it
// was played on, and which the host may yet refuse. Any other end came from the host: resigned, run out, ended by the
// host, or a completion that the host has taken and sent back; and so did a match that was loaded over.
bool GameReloader::IsHostsWord(const Match& ended) const {
  const auto* multiplayer = MatchExtensions::AsMultiplayer(ended);
  return multiplayer && (multiplayer->Status != MultiplayerMatchStatus::Ended || ended.Updated != _playedOn);
}

void GameReloader::OnEnabled() {
  if (const auto* failed = _matchLoaderBloc ? As<MatchLoaderBloc::Error>(_matchLoaderBloc->CurrentState()) : nullptr) {
    ShowFor(failed->MatchUuid);
  }
}

void GameReloader::ReloadMatch() {
  Hide();
  OnConfirmReload.Raise();
}

void GameReloader::ExitGame() {
  Hide();
  _matchActions->DoAction(MatchAction::ExitGame);
}

void GameReloader::SetShowing(bool showing) {
  if (_container) _container->SetActive(showing);
}

}  // namespace pelmar
