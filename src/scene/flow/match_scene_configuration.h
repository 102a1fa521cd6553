#pragma once

#include <utility>
#include <vector>

#include "match/blocs/match_loader_bloc.h"
#include "platform/ui/scene/component.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

/// Switches one group of scene objects on, and another off, for as long as a match is on screen.
class MatchSceneConfiguration : public Component {
 public:
  using Objects = std::vector<Handle<SceneObject>>;

  MatchSceneConfiguration(Objects objectsToEnableDuringMatch, Objects objectsToDisableDuringMatch)
      : _objectsToEnableDuringMatch(std::move(objectsToEnableDuringMatch)),
        _objectsToDisableDuringMatch(std::move(objectsToDisableDuringMatch)) {}

  void SetDependencies(MatchLoaderBloc& matchLoaderBloc) { _matchLoaderBloc = &matchLoaderBloc; }

 protected:
  void OnStart() override;

 private:
  void OnMatchLoadedStateChanged(const MatchLoaderBloc::State& state);
  void ConfigureForMatchLoaded(bool isMatchLoaded);

  Objects _objectsToEnableDuringMatch;
  Objects _objectsToDisableDuringMatch;
  MatchLoaderBloc* _matchLoaderBloc = nullptr;
};

}  // namespace pelmar
