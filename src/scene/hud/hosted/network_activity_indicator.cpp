/*
 * Mirrors the network activity state into one animator flag, which is true only when that state is
 * Active.
 */
#include "scene/hud/hosted/network_activity_indicator.h"

#include "match/repository/network_activity.h"

namespace pelmar {

void NetworkActivityIndicator::SetDependencies(NetworkActivity& networkActivityBloc) {
  _networkActivityBloc = &networkActivityBloc;
  OnDependenciesSet();
}

void NetworkActivityIndicator::Init() {
  InjectedBehaviour::Init();
  // SkipWhile tests only until the first state that finds the indicator enabled; from then on each
  // state passes, even if it is disabled again.
  _subscriptions +=
      _networkActivityBloc->OnStateChanges()
          .SkipWhile([this](const auto&) { return !IsActiveAndEnabled(); })
          .Subscribe([this](const auto& state) { _animator.SetBool(_showKey, Is<NetworkActivity::Active>(state)); });
}

}  // namespace pelmar
