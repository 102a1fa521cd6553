#include "emulator/doubles/mock_topic_message_bridge.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/runtime/console.h"

namespace pelmar {

void MockTopicMessageBridge::AddRequestReplyResponder(const std::string& topic, const std::string& key,
                                                      Responder responder) {
  if (Find(topic, key) != _requestReplyResponders.end()) {
    return Console::LogError("MockMessageBridge already contains a handler for " + topic + ":" + key);
  }
  _requestReplyResponders.push_back({topic, key, std::move(responder)});
}

void MockTopicMessageBridge::ReplaceRequestReplyResponder(const std::string& topic, const std::string& key,
                                                          Responder responder) {
  const auto found = Find(topic, key);
  if (found == _requestReplyResponders.end()) return AddRequestReplyResponder(topic, key, std::move(responder));
  *found = {topic, key, std::move(responder)};
}

void MockTopicMessageBridge::RemoveRequestReplyHandler(const std::string& topic, const std::string& key) {
  if (const auto found = Find(topic, key); found != _requestReplyResponders.end()) _requestReplyResponders.erase(found);
}

int MockTopicMessageBridge::GetCount(const std::string& topic, const std::string& key) {
  const auto found = Find(topic, key);
  if (found == _requestReplyResponders.end()) throw ArgumentError("There is no responder for " + topic + ":" + key);
  return found->count;
}

void MockTopicMessageBridge::Send(const TopicMessage& tm) {
  if (_onSendHandler) _onSendHandler(tm);
  Console::Log(fmt::format("Message sent: {0}", tm.ToJson()));
}

Task<TopicMessage> MockTopicMessageBridge::RequestReply(const TopicMessage& tm) {
  if (_onSendHandler) _onSendHandler(tm);
  auto pending = _requestReplyHandler.RegisterRequest(tm);
  _tasks.Start(ResolveAfterDelay(Answer(tm).CopyWith({.ReplyId = pending.Request.RequestId()})));
  return std::move(pending.Reply);
}

MockTopicMessageBridge::Responders::iterator MockTopicMessageBridge::Find(const std::string& topic,
                                                                          const std::string& key) {
  return std::ranges::find_if(_requestReplyResponders,
                              [&](const auto& responder) { return responder.topic == topic && responder.key == key; });
}

TopicMessage MockTopicMessageBridge::Answer(const TopicMessage& request) {
  for (auto& responder : _requestReplyResponders) {
    if (!request.MatchesTopicKeyPattern(responder.topic, responder.key)) continue;
    ++responder.count;
    return responder.func(request);
  }
  return request;
}

Task<> MockTopicMessageBridge::ResolveAfterDelay(TopicMessage reply) {
  auto delay = Delay(Seconds(_responseDelayInSeconds));
  co_await delay;
  _requestReplyHandler.ResolveReply(reply);
}

}  // namespace pelmar
