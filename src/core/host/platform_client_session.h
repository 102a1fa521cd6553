#pragma once

#include <string>

#include "core/records/client_info.h"
#include "platform/runtime/json.h"

namespace pelmar {

/// A field that the host left out is empty, or 0.
/// The session fields that the host puts at the top level of every message it sends.
struct PlatformClientSession : ClientInfoState {
  static constexpr const char* LocalUserUuidKey = "pid";
  static constexpr const char* LocalUserUsernameKey = "username";
  static constexpr const char* AppBuildKey = "build";
  static constexpr const char* AppVersionKey = "app_version";
  static constexpr const char* UdidKey = "udid";
  static constexpr const char* ProductKeyKey = "pkey";
  static constexpr const char* ClientIdKey = "clientid";
  static constexpr const char* ClientIpKey = "cip";

  std::string LocalUserUuid;
  std::string LocalUserUsername;

  static PlatformClientSession FromJson(const Json& json);
};

}  // namespace pelmar
