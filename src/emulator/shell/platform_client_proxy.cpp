/*
 * Switches the overlay's root object with the state of the match loader.
 */
#include "emulator/shell/platform_client_proxy.h"

#include "match/blocs/match_loader_bloc.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

void PlatformClientProxy::SetDependencies(MatchLoaderBloc& matchLoaderBloc) {
  _matchLoaderBloc = &matchLoaderBloc;
  OnDependenciesSet();
}

void PlatformClientProxy::SetProxyVisible(bool isProxyVisible) { Object().SetActive(isProxyVisible); }

void PlatformClientProxy::Init() {
  InjectedBehaviour::Init();
  // Not filtered by whether the object is active: this must still be heard while hidden, or the
  // overlay could not come back.
  _subscriptions += _matchLoaderBloc->OnStateChanges().Subscribe(
      [this](const MatchLoaderBloc::State& state) { SetProxyVisible(Is<MatchLoaderBloc::NotLoaded>(state)); });
}

}  // namespace pelmar
