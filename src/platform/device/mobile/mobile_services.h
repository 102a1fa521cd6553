/*
 * Bundles crash reporting and remote configuration behind one interface whose dependencies are
 * checked before use. The local version owns both services and builds them from the same data
 * folder, so its check succeeds at once.
 */
#pragma once

#include <string_view>

#include "platform/device/mobile/crash_reporting.h"
#include "platform/device/mobile/local_remote_config.h"

namespace pelmar {

enum class DependencyStatus { Available, Unavailable };

constexpr std::string_view ToString(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

/// The mobile platform's services that have to be started before use.
class IMobileServices {
 public:
  virtual ~IMobileServices() = default;

  virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
  virtual ICrashReporting& CrashReporting() = 0;
  virtual IRemoteConfigService& RemoteConfiguration() = 0;
};

/// They need nothing but the data folder.
class LocalMobileServices : public IMobileServices {
 public:
  explicit LocalMobileServices(const DataFolder& folder) : _crashReporting(folder), _remoteConfiguration(folder) {}

  // Finishes without waiting for a frame or for other work.
  Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Available; }
  // The reference is to a member, so it is valid only as long as this object.
  ICrashReporting& CrashReporting() override { return _crashReporting; }
  IRemoteConfigService& RemoteConfiguration() override { return _remoteConfiguration; }

 private:
  // Declared first and so destroyed last; its destructor puts back the terminate handler that it
  // replaced.
  LocalCrashReporting _crashReporting;
  LocalRemoteConfig _remoteConfiguration;
};

}  // namespace pelmar
