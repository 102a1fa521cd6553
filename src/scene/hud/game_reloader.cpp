#include "scene/hud/game_reloader.h"

#include "match/actions/i_match_actions.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/blocs/publish_status_bloc.h"

namespace pelmar {

void GameReloader::SetDependencies(PublishStatusBloc& publishStatusBloc, MatchLoaderBloc& matchLoaderBloc,
                                   IMatchActions& matchActions) {
  _publishStatusBloc = &publishStatusBloc;
  _matchLoaderBloc = &matchLoaderBloc;
  _matchActions = &matchActions;
  OnDependenciesSet();
}

void GameReloader::Init() {
  InjectedBehaviour::Init();
  Keep(_publishStatusBloc->When<PublishStatusBloc::Error>().Subscribe([this](const auto&) { Show(); }));
  Keep(_matchLoaderBloc->When<MatchLoaderBloc::Error>().Subscribe([this](const auto&) { Show(); }));
  Keep(_matchLoaderBloc->When<MatchLoaderBloc::Loaded>().Subscribe([this](const auto&) { Hide(); }));
  // With the match gone there is nothing to reload, and the prompt would cover whatever takes its place.
  Keep(_matchLoaderBloc->When<MatchLoaderBloc::NotLoaded>().Subscribe([this](const auto&) { Hide(); }));
}

void GameReloader::OnEnabled() {
  if (_matchLoaderBloc && Is<MatchLoaderBloc::Error>(_matchLoaderBloc->CurrentState())) Show();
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
