/*
 * Checks the platform's dependencies, and sets up crash reporting and the remote configuration
 * only when they are available.
 */
#include "services/config/platform_services_config.h"

#include <fmt/format.h>

#include "platform/device/mobile/mobile_services.h"
#include "platform/runtime/console.h"

namespace pelmar {

Task<> PlatformServicesConfig::InitializeServices() {
  auto check = _services.CheckAndFixDependencies();
  const DependencyStatus status = co_await check;
  if (status != DependencyStatus::Available)
    co_return Console::LogError(fmt::format("The platform services cannot be used: {}", ToString(status)));
  _services.CrashReporting().SetReportUncaughtExceptionsAsFatal(true);
  // Must come before the next step, which hands these defaults to the service as they then stand.
  _remoteConfig.SetRemoteConfigDefaults();
  auto start = _remoteConfig.InitializeRemoteConfig(_services);
  co_await start;
}

}  // namespace pelmar
