#pragma once

#include <string>

#include "core/host/topic_message.h"
#include "core/records/client_info.h"

namespace pelmar {

class LocalUser;

/// Turns topic messages into JSON and back, for one identity of the client.
class TopicMessageJsonConverter {
 public:
  TopicMessageJsonConverter(std::string localUserUuid, ClientInfoState clientInfo);

  /// Every writing has an "id" of its own.
  Json Write(const TopicMessage& tm) const;
  /// Needs no identity, which is why any thread may read while the main thread signs a user in.
  static TopicMessage Read(const Json& json);

 private:
  std::string _localUserUuid;
  ClientInfoState _clientInfo;
};

/// The wire form of topic messages, which carries who the client is at the moment of writing.
class TopicMessageSerializer {
 public:
  TopicMessageSerializer(LocalUser& localUser, ClientInfo& clientInfo)
      : _localUser(localUser), _clientInfo(clientInfo) {}

  /// A converter for the present identity. Main thread only.
  TopicMessageJsonConverter GetSettings() const;

 private:
  const LocalUser& _localUser;
  const ClientInfo& _clientInfo;
};

}  // namespace pelmar
