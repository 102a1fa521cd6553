#pragma once

#include "core/host/i_topic_message_bridge.h"
#include "core/host/i_topic_message_bus.h"
#include "core/logs/instance_tracker.h"
#include "platform/runtime/subject.h"

namespace pelmar {

/// The bus over a host bridge.
class TopicMessageBus final : public ITopicMessageBus {
 public:
  /// The bridge must outlive the bus.
  explicit TopicMessageBus(ITopicMessageBridge& bridge);
  ~TopicMessageBus() override;

  using ITopicMessageBus::SendMessage;
  void SendMessage(const TopicMessage& tm) override { _bridge.Send(tm); }
  Task<TopicMessage> RequestReply(const TopicMessage& tm) override { return _bridge.RequestReply(tm); }
  Stream<TopicMessage> IncomingMessages(std::string topicPattern, std::string keyPattern) override;
  void MockMessageReceived(const Option<TopicMessage>& tm) override;

  /// A traffic log that writes to the console.
  static ITopicMessageBridge::LogFunc GetLogFunc();
  static std::string_view CodeForMode(TMMode mode);

 private:
  InstanceTracker::Registration _tracked{*this};
  ITopicMessageBridge& _bridge;
  Subject<TopicMessage> _subject;
};

}  // namespace pelmar
