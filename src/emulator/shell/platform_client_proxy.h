#pragma once

#include "core/app/injected_behaviour.h"

namespace pelmar {

class MatchLoaderBloc;

/// The emulator's overlay, which covers the game for exactly as long as no match is loaded.
class PlatformClientProxy : public InjectedBehaviour {
 public:
  void SetDependencies(MatchLoaderBloc& matchLoaderBloc);
  void SetProxyVisible(bool isProxyVisible);

 private:
  void Init() override;

  MatchLoaderBloc* _matchLoaderBloc = nullptr;
};

}  // namespace pelmar
