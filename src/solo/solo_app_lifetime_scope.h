#pragma once

#include "core/app/app_scope.h"
#include "core/records/client_info.h"
#include "core/records/local_user.h"

namespace pelmar {

class Devices;

/// The services that the solo edition keeps for the whole run. Nothing of the host link is among them.
class SoloAppLifetimeScope final : public AppScope {
 public:
  static constexpr const char* kGameScene = "SoloGame";

  explicit SoloAppLifetimeScope(Devices& devices) : AppScope(kGameScene, _instantiateCount), _devices(devices) {}

 private:
  void RegisterServices(ContainerBuilder& builder) override;

  static inline int _instantiateCount = 0;

  Devices& _devices;
  ClientInfo _clientInfo;
  LocalUser _localUser;
};

}  // namespace pelmar
