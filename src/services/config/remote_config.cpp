/*
 * Keeps the rating prompt's values readable at each stage of start-up. The static readers give the
 * built-in constants until InitializeRemoteConfig has stored the service, and ask the service from
 * then on. The order is defaults, initialisation, fetch, activation, and a failed fetch ends
 * before activation.
 */
#include "services/config/remote_config.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/device/mobile/mobile_services.h"
#include "platform/runtime/console.h"

namespace pelmar {

bool RemoteConfig::RatePromptEnabled() {
  return Service() ? Service()->GetBool(RatePromptEnabledKey) : RatePromptEnabledValue;
}

int RemoteConfig::GetInt(const char* key, int fallback) {
  if (!Service()) return fallback;
  // Clamped while still 64 bits wide, so that the cast cannot overflow: 3000000000 becomes
  // 2147483647, and -5 becomes 0.
  return static_cast<int>(std::clamp<std::int64_t>(Service()->GetInteger(key), 0, std::numeric_limits<int>::max()));
}

void RemoteConfig::SetRemoteConfigDefaults() {
  // The filled collection is itself the mark that this has run.
  if (!_defaults.empty()) throw ArgumentError("The remote configuration's defaults have already been added");
  _defaults = {{RatePromptEnabledKey, RatePromptEnabledValue},
               {RatePromptMinAppOpenedKey, RatePromptMinAppOpenedValue},
               {RatePromptMinDaysKey, RatePromptMinDaysValue}};
}

Task<> RemoteConfig::InitializeRemoteConfig(IMobileServices& app) {
  IRemoteConfigService& service = app.RemoteConfiguration();
  auto handOver = service.SetDefaults(_defaults);
  co_await handOver;
  // Stored only after the defaults are handed over. Set earlier, it would send readers to a
  // service that does not have them yet.
  _remoteConfig = &service;
  // The callback is called without a test, so it needs a function that does nothing: an empty
  // std::function would throw.
  auto fetch = FetchRemoteConfig([] {});
  co_await fetch;
}

Task<> RemoteConfig::FetchRemoteConfig(std::function<void()> onFetchAndActivateSuccessful) {
  if (!_remoteConfig) co_return Console::LogError("The platform services must be initialised before a fetch.");
  Console::Log("Fetching the remote configuration.");
  try {
    // Only the fetch is guarded. An exception from the activation below goes on to the caller.
    auto fetch = _remoteConfig->Fetch(TimeSpan::zero());
    co_await fetch;
  } catch (const std::exception& error) {
    co_return Console::LogError(fmt::format("{0} incomplete: Status '{1}'", "Fetch", Describe(error)));
  }
  auto activation = ActivateRetrievedRemoteConfigValues(onFetchAndActivateSuccessful);
  co_await activation;
}

Task<> RemoteConfig::ActivateRetrievedRemoteConfigValues(std::function<void()> onFetchAndActivateSuccessful) {
  // With no service, a default FetchInfo stands in. The next check relies on that not counting as
  // a success, because the pointer is dereferenced after it.
  const FetchInfo fetch = _remoteConfig ? _remoteConfig->LastFetch() : FetchInfo();
  if (!fetch.Succeeded) co_return Console::LogError("No remote configuration has been fetched.");
  auto activation = _remoteConfig->Activate();
  co_await activation;
  Console::Log(fmt::format("Remote data loaded and ready (last fetch time {0}).", ToIsoText(fetch.FetchTime)));
  onFetchAndActivateSuccessful();
}

}  // namespace pelmar
