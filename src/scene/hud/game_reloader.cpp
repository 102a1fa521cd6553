#include "scene/hud/game_reloader.h"

#include "core/notifications/notification_center.h"
#include "match/actions/i_match_actions.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/blocs/publish_status_bloc.h"

namespace pelmar {

void GameReloader::SetDependencies(PublishStatusBloc& publishStatusBloc, MatchLoaderBloc& matchLoaderBloc,
                                   IMatchActions& matchActions, MatchBloc& matchBloc) {
  _publishStatusBloc = &publishStatusBloc;
  _matchLoaderBloc = &matchLoaderBloc;
  _matchActions = &matchActions;
  _matchBloc = &matchBloc;
  OnDependenciesSet();
}

void GameReloader::Show() {
  if (!_isResultFinal) SetShowing(true);
}

void GameReloader::Init() {
  InjectedBehaviour::Init();
  Keep(_publishStatusBloc->When<PublishStatusBloc::Error>().Subscribe([this](const auto&) { Show(); }));
  Keep(_matchLoaderBloc->When<MatchLoaderBloc::Error>().Subscribe([this](const auto&) { Show(); }));
  Keep(_matchLoaderBloc->When<MatchLoaderBloc::Loaded>().Subscribe([this](const auto&) { Hide(); }));
  // With the match gone there is nothing to reload, and the prompt would cover whatever takes its place.
  Keep(_matchLoaderBloc->When<MatchLoaderBloc::NotLoaded>().Subscribe([this](const auto&) { Hide(); }));
  // A reload clears the match before it loads the one it fetched, which is then announced afresh if it is over.
  Keep(_matchBloc->OnStateChanges().Subscribe([this](const MatchBloc::State& state) {
    if (!Is<MatchBloc::EndedMatch>(state)) _isResultFinal = false;
  }));
  Keep(NotificationCenter::Instance().AddListener(
      [this](const Notification&) {
        _isResultFinal = true;
        Hide();
      },
      NotificationType::GameQuitOrExpired));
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
