#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/host/i_topic_message_bridge.h"
#include "core/host/request_reply_handler.h"

namespace pelmar {

/// A bridge with no host behind it. The first responder that fits answers a request, after a delay in game time; a
/// request that none fits is its own reply.
class MockTopicMessageBridge final : public ITopicMessageBridge {
 public:
  using Responder = std::function<TopicMessage(const TopicMessage& request)>;
  /// Sees every message that is sent or requested.
  using SendHandler = std::function<void(const TopicMessage& tm)>;

  explicit MockTopicMessageBridge(float responseDelayInSeconds = 0, SendHandler onSendHandler = {})
      : _responseDelayInSeconds(responseDelayInSeconds), _onSendHandler(std::move(onSendHandler)) {}

  /// Topic and key may be "*". A responder that is there already stays, and the console is told.
  void AddRequestReplyResponder(const std::string& topic, const std::string& key, Responder responder);
  void ReplaceRequestReplyResponder(const std::string& topic, const std::string& key, Responder responder);
  void RemoveRequestReplyHandler(const std::string& topic, const std::string& key);
  void RemoveAllRequestReplyHandlers() { _requestReplyResponders.clear(); }
  /// How often that responder, which must exist, has answered.
  int GetCount(const std::string& topic, const std::string& key);

  void Send(const TopicMessage& tm) override;
  Task<TopicMessage> RequestReply(const TopicMessage& tm) override;
  void SetLogFunc(LogFunc /*func*/) override {}
  void SetOnReceive(Receiver /*onReceive*/) override {}

 private:
  struct RequestReplyResponder {
    std::string topic;
    std::string key;
    Responder func;
    int count = 0;
  };
  using Responders = std::vector<RequestReplyResponder>;

  Responders::iterator Find(const std::string& topic, const std::string& key);
  TopicMessage Answer(const TopicMessage& request);
  Task<> ResolveAfterDelay(TopicMessage reply);

  float _responseDelayInSeconds;
  SendHandler _onSendHandler;
  RequestReplyHandler _requestReplyHandler;
  Responders _requestReplyResponders;
  TaskScope _tasks;
};

}  // namespace pelmar
