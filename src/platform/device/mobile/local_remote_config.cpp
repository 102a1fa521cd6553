/*
 * Reads settings from a local JSON file and keeps them in three sets: defaults, fetched and
 * active. Fetch fills the fetched set, Activate copies it to the active one, and the getters look
 * in the active set and then in the defaults. A fetch alone therefore changes no value that the
 * game sees.
 */
#include "platform/device/mobile/local_remote_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device/storage/data_folder.h"
#include "platform/device/storage/files.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/json.h"

namespace pelmar {
namespace {

ConfigValues ReadValues(const std::filesystem::path& file) {
  // A missing file is an empty configuration, not a failure, so the defaults apply.
  if (!std::filesystem::exists(file)) return {};
  const auto text = ReadFile(file, LocalRemoteConfig::kLargestFile);
  if (!text)
    throw IoError(fmt::format("{} cannot be read, or holds more than {} bytes", LocalRemoteConfig::kFileName,
                              LocalRemoteConfig::kLargestFile));
  const Json json = ParseJson(*text);
  if (!json.is_object()) throw FormatError("The remote configuration is not a JSON object");
  ConfigValues values;
  for (const auto& [key, value] : json.items()) {
    // Values of other types, such as text or 1.5, are left out, and their keys fall back to the
    // defaults.
    if (value.is_boolean()) values[key] = value.get<bool>();
    if (value.is_number_integer()) values[key] = value.get<std::int64_t>();
  }
  return values;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const DataFolder& folder) : _file(folder / kFileName) {}

Task<> LocalRemoteConfig::SetDefaults(ConfigValues defaults) {
  _defaults = std::move(defaults);
  co_return;
}

Task<> LocalRemoteConfig::Fetch(TimeSpan cacheAge) {
  const DateTime now = FrameLoop::Current().UtcNow();
  // Only a successful fetch counts as a cache: with a cacheAge of an hour, one from 59 minutes ago
  // is kept, and one from exactly an hour ago is read again.
  if (_lastFetch.Succeeded && now - _lastFetch.FetchTime < cacheAge) co_return;
  // Marked as failed until the read is done. If ReadValues throws, the time of the attempt stays
  // and the earlier fetched values are kept.
  _lastFetch = {.Succeeded = false, .FetchTime = now};
  _fetched = ReadValues(_file);
  _lastFetch.Succeeded = true;
}

Task<> LocalRemoteConfig::Activate() {
  _active = _fetched;
  co_return;
}

template <class T>
T LocalRemoteConfig::Get(const std::string& key) const {
  // An active value of the wrong type is passed over: if "lives" is active as true and its default
  // is 3, GetInteger gives 3.
  for (const ConfigValues* values : {&_active, &_defaults}) {
    const auto found = values->find(key);
    if (found != values->end() && std::holds_alternative<T>(found->second)) return std::get<T>(found->second);
  }
  // With no match in either set this is false or 0.
  return {};
}

bool LocalRemoteConfig::GetBool(const std::string& key) const { return Get<bool>(key); }

std::int64_t LocalRemoteConfig::GetInteger(const std::string& key) const { return Get<std::int64_t>(key); }

}  // namespace pelmar
