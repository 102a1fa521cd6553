#pragma once

#include "platform/runtime/task.h"
#include "services/config/remote_config.h"

namespace pelmar {

/// Starts the mobile platform's services once, as an entry point of the solo app scope.
class PlatformServicesConfig {
 public:
  explicit PlatformServicesConfig(IMobileServices& services) : _services(services) {}

  void Start() { _tasks.Start(InitializeServices()); }

 private:
  Task<> InitializeServices();

  IMobileServices& _services;
  RemoteConfig _remoteConfig;
  TaskScope _tasks;
};

}  // namespace pelmar
