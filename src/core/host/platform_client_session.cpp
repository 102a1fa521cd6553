/*
 * Reads the session fields from the top level of a host message, with a default for each one
 * missing, so a message without any still gives a session of empty strings and build 0.
 */
#include "core/host/platform_client_session.h"

namespace pelmar {

PlatformClientSession PlatformClientSession::FromJson(const Json& json) {
  const auto text = [&json](const char* key) { return ReadMember<std::string>(json, key).GetOrElse(""); };
  const ClientInfoState client{.AppBuild = ReadMember<int>(json, AppBuildKey).GetOrElse(0),
                               .AppVersion = text(AppVersionKey),
                               .Udid = text(UdidKey),
                               .ProductKey = text(ProductKeyKey),
                               .ClientId = text(ClientIdKey),
                               .ClientIp = text(ClientIpKey)};
  return {client, text(LocalUserUuidKey), text(LocalUserUsernameKey)};
}

}  // namespace pelmar
