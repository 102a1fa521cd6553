#pragma once

#include <string>

#include "core/records/player.h"
#include "platform/runtime/task.h"

namespace pelmar {

class ITopicMessageBus;

/// Asks the host's player service for users, as the host application would.
class ProxyUserRepository {
 public:
  /// The data of a lookup's reply.
  struct UserWrapper {
    Option<Player> player;

    static UserWrapper FromJson(const Json& json);
  };

  explicit ProxyUserRepository(ITopicMessageBus& tmb) : _tmb(tmb) {}

  /// Nothing when the reply holds no player. An error reply fails the task with its TopicMessageException.
  Task<Option<User>> Lookup(std::string username);

 private:
  ITopicMessageBus& _tmb;
};

}  // namespace pelmar
