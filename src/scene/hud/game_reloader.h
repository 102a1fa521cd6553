#pragma once

#include "core/app/injected_behaviour.h"
#include "core/records/timestamp.h"
#include "match/blocs/match_bloc.h"
#include "platform/runtime/event.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

class IMatchActions;
class MatchLoaderBloc;
class PublishStatusBloc;

/// Offers to reload the match, or to leave it, when a move could not be published or the match could not be loaded.
/// Once the host has said that the match is over, its result is final, and no failure of that match brings the offer
/// back; a switch to another match that fails still brings it.
class GameReloader : public InjectedBehaviour {
 public:
  explicit GameReloader(SceneObject& container) : _container(container) {}

  Event<> OnConfirmReload;

  void SetDependencies(PublishStatusBloc& publishStatusBloc, MatchLoaderBloc& matchLoaderBloc,
                       IMatchActions& matchActions, MatchBloc& matchBloc);

  void Show();
  void PromptReloadMatch() { Show(); }
  void Hide() { SetShowing(false); }

  /// The prompt's two buttons.
  void ReloadMatch();
  void ExitGame();

 protected:
  void Init() override;
  void OnEnabled() override;
  void OnDisabled() override { Hide(); }

 private:
  void SetShowing(bool showing);
  void OnMatchState(const MatchBloc::State& state);
  bool IsHostsWord(const Match& ended) const;
  bool IsResultFinal(const std::string& matchUuid) const { return _finalMatchUuid == matchUuid; }
  void ShowFor(const std::string& matchUuid);

  Handle<SceneObject> _container;
  PublishStatusBloc* _publishStatusBloc = nullptr;
  MatchLoaderBloc* _matchLoaderBloc = nullptr;
  IMatchActions* _matchActions = nullptr;
  MatchBloc* _matchBloc = nullptr;
  /// The time of the last copy of the match on screen that was not over: the one that its last move was played on.
  Option<Timestamp> _playedOn;
  /// The match on screen, once the host has said that it is over. A write or a reload of it that fails after that, or
  /// that was under way when the word came, has nothing left to carry on.
  Option<std::string> _finalMatchUuid;
};

}  // namespace pelmar
