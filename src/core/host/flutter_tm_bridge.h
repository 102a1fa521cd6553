#pragma once

#include <string>

#include "core/host/i_topic_message_bridge.h"
#include "core/host/request_reply_handler.h"
#include "platform/runtime/frame_loop.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

class IHostChannel;

/// The bridge to the real host: topic messages as JSON text over the host channel.
class FlutterTMBridge final : public Component, public ITopicMessageBridge {
 public:
  /// The name by which the host knows the bridge's object.
  static constexpr const char* BridgeObjectName = "FlutterTopicMessageBus";

  explicit FlutterTMBridge(IHostChannel& channel);

  void SetDependencies(TopicMessageSerializer& tmSerializer) { _tmSerializer = &tmSerializer; }

  /// Traffic holds the players' names and addresses, so this bridge logs none of it.
  void SetLogFunc(LogFunc /*func*/) override {}
  void SetOnReceive(Receiver onReceive) override { _onReceive = std::move(onReceive); }
  void Send(const TopicMessage& tm) override;
  Task<TopicMessage> RequestReply(const TopicMessage& tm) override;

  /// Any thread may call this. The text is read there, and the message is delivered at the start of the next frame.
  void ReceiveTopicMessage(const std::string& message);

 private:
  void OnStart() override;
  void Deliver(const TopicMessage& tm);
  const TopicMessageSerializer& Serializer() const;

  IHostChannel& _channel;
  FrameLoop& _loop = FrameLoop::Current();
  const Handle<FlutterTMBridge> _self{this};
  const TopicMessageSerializer* _tmSerializer = nullptr;
  RequestReplyHandler _requestReplyHandler;
  Receiver _onReceive;
};

}  // namespace pelmar
