#pragma once

#include "core/app/app_scope.h"
#include "core/records/client_info.h"
#include "core/records/local_user.h"

namespace pelmar {

class Devices;
class FlutterTMBridge;
class LifecycleListener;

/// The services that the hosted edition keeps for the whole run: the link to the host, and the match on screen.
class AppLifetimeScope final : public AppScope {
 public:
  static constexpr const char* kGameScene = "Game";

  AppLifetimeScope(Devices& devices, FlutterTMBridge& bridge, LifecycleListener& lifecycleListener)
      : AppScope(kGameScene, _instantiateCount),
        _devices(devices),
        _bridge(bridge),
        _lifecycleListener(lifecycleListener) {}

 private:
  void RegisterServices(ContainerBuilder& builder) override;
  void RegisterHostLink(ContainerBuilder& builder);

  static inline int _instantiateCount = 0;

  Devices& _devices;
  FlutterTMBridge& _bridge;
  LifecycleListener& _lifecycleListener;
  ClientInfo _clientInfo;
  LocalUser _localUser;
};

}  // namespace pelmar
