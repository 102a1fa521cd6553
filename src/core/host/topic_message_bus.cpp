/*
 * Puts the bus over a bridge: outgoing calls go straight through, while bridge traffic and mocked
 * messages meet in one subject, from which IncomingMessages gives filtered streams.
 */
#include "core/host/topic_message_bus.h"

#include <fmt/format.h>

#include "platform/runtime/console.h"

namespace pelmar {

TopicMessageBus::TopicMessageBus(ITopicMessageBridge& bridge) : _bridge(bridge) {
  _bridge.SetLogFunc(GetLogFunc());
  _bridge.SetOnReceive([this](const TopicMessage& tm) { _subject.OnNext(tm); });
}

// The receiver captured this, and the bridge outlives the bus, so the bridge must let go of it
// here.
TopicMessageBus::~TopicMessageBus() { _bridge.SetOnReceive({}); }

Stream<TopicMessage> TopicMessageBus::IncomingMessages(std::string topicPattern, std::string keyPattern) {
  return _subject.AsStream().Where(
      [topic = std::move(topicPattern), key = std::move(keyPattern)](const TopicMessage& tm) {
        // Mocked messages skip the bridge's request table, so replies are screened out here as
        // well.
        return tm.ReplyId().empty() && tm.MatchesTopicKeyPattern(topic, key);
      });
}

void TopicMessageBus::MockMessageReceived(const Option<TopicMessage>& tm) {
  if (tm.IsSomething()) _subject.OnNext(tm.ValueUnsafe());
}

ITopicMessageBridge::LogFunc TopicMessageBus::GetLogFunc() {
  // Captures nothing, so it stays valid if a bridge keeps it after the bus is gone.
  return [](std::string_view channel, TMMode mode, const TopicMessage& tm, std::string_view json) {
    Console::Log(fmt::format("TMB {0} {1}  ({2})\n{3}", CodeForMode(mode), tm.TopicKeyPair(), channel, json));
  };
}

std::string_view TopicMessageBus::CodeForMode(TMMode mode) {
  switch (mode) {
    case TMMode::Send:
      return "▲";
    case TMMode::Receive:
      return "▼";
    case TMMode::Request:
      return "△";
    case TMMode::Reply:
      return "▽";
  }
  return "---";
}

}  // namespace pelmar
