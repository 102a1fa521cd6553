#pragma once

#include <vector>

#include "match/blocs/match_loader_bloc.h"
#include "platform/ui/scene/component.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

/// Switches one group of scene objects on, and another off, for as long as a match is on screen.
class MatchSceneConfiguration : public Component {
 public:
  void EnableDuringMatch(SceneObject& object) { _objectsToEnableDuringMatch.emplace_back(object); }
  void DisableDuringMatch(SceneObject& object) { _objectsToDisableDuringMatch.emplace_back(object); }

  void SetDependencies(MatchLoaderBloc& matchLoaderBloc) { _matchLoaderBloc = &matchLoaderBloc; }

 protected:
  void OnStart() override;

 private:
  void OnMatchLoadedStateChanged(const MatchLoaderBloc::State& state);
  void ConfigureForMatchLoaded(bool isMatchLoaded);

  std::vector<Handle<SceneObject>> _objectsToEnableDuringMatch;
  std::vector<Handle<SceneObject>> _objectsToDisableDuringMatch;
  MatchLoaderBloc* _matchLoaderBloc = nullptr;
};

}  // namespace pelmar
