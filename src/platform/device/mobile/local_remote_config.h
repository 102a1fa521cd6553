#pragma once

#include <filesystem>
#include <string_view>

#include "platform/device/mobile/i_remote_config_service.h"

namespace pelmar {

class DataFolder;

/// Remote configuration from an optional file in the data folder: one JSON object of booleans and integers.
class LocalRemoteConfig final : public IRemoteConfigService {
 public:
  static constexpr std::string_view kFileName = "remote-config.json";
  /// Far more than a few settings take: a larger file is not read, as one that cannot be read is not.
  static constexpr size_t kLargestFile = size_t{64} << 10;

  explicit LocalRemoteConfig(const DataFolder& folder);

  Task<> SetDefaults(ConfigValues defaults) override;
  Task<> Fetch(TimeSpan cacheAge) override;
  FetchInfo LastFetch() const override { return _lastFetch; }
  Task<> Activate() override;
  bool GetBool(const std::string& key) const override;
  std::int64_t GetInteger(const std::string& key) const override;

 private:
  template <class T>
  T Get(const std::string& key) const;

  std::filesystem::path _file;
  ConfigValues _defaults;
  ConfigValues _fetched;
  ConfigValues _active;
  FetchInfo _lastFetch;
};

}  // namespace pelmar
