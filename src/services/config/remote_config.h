#pragma once

#include <functional>

#include "platform/device/mobile/i_remote_config_service.h"
#include "platform/runtime/ambient.h"

namespace pelmar {

class IMobileServices;

/// The values that tune the rating prompt from afar. Until some are activated, every reader gives its default.
class RemoteConfig : public Ambient<RemoteConfig> {
 public:
  static constexpr const char* RatePromptEnabledKey = "rate_prompt_enabled";
  static constexpr const char* RatePromptMinAppOpenedKey = "rate_prompt_min_app_opened";
  static constexpr const char* RatePromptMinDaysKey = "rate_prompt_min_days";
  static constexpr bool RatePromptEnabledValue = false;
  static constexpr int RatePromptMinAppOpenedValue = 7;
  static constexpr int RatePromptMinDaysValue = 1;

  static bool RatePromptEnabled();
  static int RatePromptMinAppOpened() { return GetInt(RatePromptMinAppOpenedKey, RatePromptMinAppOpenedValue); }
  static int RatePromptMinDays() { return GetInt(RatePromptMinDaysKey, RatePromptMinDaysValue); }

  const ConfigValues& RemoteConfigDefaults() const { return _defaults; }
  /// Fails with an ArgumentError the second time.
  void SetRemoteConfigDefaults();

  /// Hands the defaults to services that have been started, and fetches.
  Task<> InitializeRemoteConfig(IMobileServices& app);
  /// A failure is one error line on the console, and leaves the values as they were.
  Task<> FetchRemoteConfig(std::function<void()> onFetchAndActivateSuccessful);
  Task<> ActivateRetrievedRemoteConfigValues(std::function<void()> onFetchAndActivateSuccessful);

 private:
  static const IRemoteConfigService* Service() { return Exists() ? Current()._remoteConfig : nullptr; }
  static int GetInt(const char* key, int fallback);

  ConfigValues _defaults;
  IRemoteConfigService* _remoteConfig = nullptr;
};

}  // namespace pelmar
