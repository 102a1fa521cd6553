#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/runtime/task.h"
#include "platform/runtime/time.h"

namespace pelmar {

using ConfigValues = std::map<std::string, std::variant<bool, std::int64_t>>;

struct FetchInfo {
  bool Succeeded = false;
  DateTime FetchTime{};
};

/// Values that the game's maker can change without a new release.
class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;

  virtual Task<> SetDefaults(ConfigValues defaults) = 0;
  /// Values fetched less than `cacheAge` ago are kept. They take effect only with Activate.
  virtual Task<> Fetch(TimeSpan cacheAge) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual Task<> Activate() = 0;

  /// The active value; or the default, when there is none of that type.
  virtual bool GetBool(const std::string& key) const = 0;
  virtual std::int64_t GetInteger(const std::string& key) const = 0;
};

}  // namespace pelmar
