/*
 * Adds the client's identity to the envelope on writing and takes the host's session from it on
 * reading. TopicMessage::ToJson asks GetSettings for a new converter each time, so a change of
 * user shows in the next message written.
 */
#include "core/host/topic_message_serializer.h"

#include <nlohmann/json.hpp>

#include "core/records/local_user.h"
#include "platform/runtime/random.h"

namespace pelmar {

TopicMessageJsonConverter::TopicMessageJsonConverter(std::string localUserUuid, ClientInfoState clientInfo)
    : _localUserUuid(std::move(localUserUuid)), _clientInfo(std::move(clientInfo)) {}

Json TopicMessageJsonConverter::Write(const TopicMessage& tm) const {
  Json json = tm.WriteEnvelope();
  // Made afresh on each call, so the same message written twice carries two ids.
  json["id"] = NewGuid();
  json[PlatformClientSession::AppBuildKey] = _clientInfo.AppBuild;
  json[PlatformClientSession::ProductKeyKey] = _clientInfo.ProductKey;
  json[PlatformClientSession::ClientIdKey] = _clientInfo.ClientId;
  json[PlatformClientSession::ClientIpKey] = _clientInfo.ClientIp;
  json[PlatformClientSession::LocalUserUuidKey] = _localUserUuid;
  return json;
}

TopicMessage TopicMessageJsonConverter::Read(const Json& json) {
  auto tm = TopicMessage::ReadEnvelope(json);
  // Set even if the host sent no session fields, which are then empty.
  tm._session = PlatformClientSession::FromJson(json);
  return tm;
}

TopicMessageJsonConverter TopicMessageSerializer::GetSettings() const {
  return {_localUser.Uuid(), _clientInfo.State()};
}

}  // namespace pelmar
