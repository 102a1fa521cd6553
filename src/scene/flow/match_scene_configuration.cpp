/*
 * Subscribes to the match loader at the start and flips the two groups of objects in opposite
 * directions.
 */
#include "scene/flow/match_scene_configuration.h"

namespace pelmar {

void MatchSceneConfiguration::OnStart() {
  if (_matchLoaderBloc == nullptr) throw ArgumentNullError("matchLoaderBloc");
  _subscriptions +=
      _matchLoaderBloc->OnStateChanges().Subscribe([this](const auto& state) { OnMatchLoadedStateChanged(state); });
}

void MatchSceneConfiguration::OnMatchLoadedStateChanged(const MatchLoaderBloc::State& state) {
  // An error leaves both groups as they are. Switching counts as loaded, so the match objects stay
  // on between two matches.
  if (!Is<MatchLoaderBloc::Error>(state)) ConfigureForMatchLoaded(!Is<MatchLoaderBloc::NotLoaded>(state));
}

void MatchSceneConfiguration::ConfigureForMatchLoaded(bool isMatchLoaded) {
  for (const auto& object : _objectsToEnableDuringMatch) object->SetActive(isMatchLoaded);
  for (const auto& object : _objectsToDisableDuringMatch) object->SetActive(!isMatchLoaded);
}

}  // namespace pelmar
