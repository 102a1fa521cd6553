#pragma once

#include <string>
#include <string_view>

#include "core/host/topic_message.h"
#include "platform/runtime/stream.h"
#include "platform/runtime/task.h"

namespace pelmar {

/// How the services of the hosted edition talk to the host.
class ITopicMessageBus {
 public:
  virtual ~ITopicMessageBus() = default;

  virtual void SendMessage(const TopicMessage& tm) = 0;
  void SendMessage(std::string_view topic, std::string_view key, const Data& data = {}) {
    SendMessage(TopicMessage(topic, key, {.Data = data}));
  }

  /// Gives the host's reply, an error reply like any other. There is no time-out.
  virtual Task<TopicMessage> RequestReply(const TopicMessage& tm) = 0;

  /// Everything but replies. A pattern is exact, or "*" for any.
  virtual Stream<TopicMessage> IncomingMessages(std::string topicPattern, std::string keyPattern) = 0;

  /// Delivers a message as if the host had sent it.
  virtual void MockMessageReceived(const Option<TopicMessage>& tm) = 0;
};

}  // namespace pelmar
