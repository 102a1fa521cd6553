#pragma once

#include "core/app/injected_behaviour.h"
#include "platform/runtime/event.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

class IMatchActions;
class MatchLoaderBloc;
class PublishStatusBloc;

/// Offers to reload the match, or to leave it, when a move could not be published or the match could not be loaded.
class GameReloader : public InjectedBehaviour {
 public:
  explicit GameReloader(SceneObject& container) : _container(container) {}

  Event<> OnConfirmReload;

  void SetDependencies(PublishStatusBloc& publishStatusBloc, MatchLoaderBloc& matchLoaderBloc,
                       IMatchActions& matchActions);

  void Show() { SetShowing(true); }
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

  Handle<SceneObject> _container;
  PublishStatusBloc* _publishStatusBloc = nullptr;
  MatchLoaderBloc* _matchLoaderBloc = nullptr;
  IMatchActions* _matchActions = nullptr;
};

}  // namespace pelmar
