#pragma once

#include <functional>
#include <string_view>

#include "core/host/topic_message.h"
#include "platform/runtime/task.h"

namespace pelmar {

/// The directions of traffic.
enum class TMMode { Send, Receive, Request, Reply };

/// What lies under the bus: the carrier of messages to and from whoever plays the host.
class ITopicMessageBridge {
 public:
  using LogFunc =
      std::function<void(std::string_view channel, TMMode mode, const TopicMessage& tm, std::string_view json)>;
  using Receiver = std::function<void(const TopicMessage& tm)>;

  virtual ~ITopicMessageBridge() = default;

  /// Offers a traffic log, which a bridge is free to leave unused.
  virtual void SetLogFunc(LogFunc func) = 0;
  virtual void Send(const TopicMessage& tm) = 0;
  virtual Task<TopicMessage> RequestReply(const TopicMessage& tm) = 0;
  /// Who is given the incoming messages that are not replies; empty for nobody.
  virtual void SetOnReceive(Receiver onReceive) = 0;
};

}  // namespace pelmar
