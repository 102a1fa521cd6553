/*
 * Carries topic messages to and from the host as JSON text. Incoming text is parsed on the calling
 * thread and posted to the frame loop, where Deliver tries the request table before the receiver.
 * SetDependencies must precede all traffic, since both directions need the serializer.
 */
#include "core/host/flutter_tm_bridge.h"

#include "core/logs/remote.h"
#include "platform/device/host/i_host_channel.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

FlutterTMBridge::FlutterTMBridge(IHostChannel& channel) : _channel(channel) {
  _subscriptions += _channel.OnText.Subscribe([this](const std::string& text) { ReceiveTopicMessage(text); });
}

void FlutterTMBridge::Send(const TopicMessage& tm) { _channel.Send(tm.ToJson(Serializer())); }

Task<TopicMessage> FlutterTMBridge::RequestReply(const TopicMessage& tm) {
  auto pending = _requestReplyHandler.RegisterRequest(tm);
  // Sends the copy with the fresh request id, by which the reply is matched, and not tm itself.
  Send(pending.Request);
  return std::move(pending.Reply);
}

void FlutterTMBridge::ReceiveTopicMessage(const std::string& message) {
  Remote::SetLastIncomingRawTM(message);
  const auto tm = TopicMessage::FromJson(message, Serializer());
  if (!tm) return;  // Its reader has logged why, once.
  // The lambda holds a handle and its own copy of the message, because the bridge may be gone when
  // the frame starts.
  _loop.Post([self = _self, tm = *tm] {
    if (self) self->Deliver(tm);
  });
}

void FlutterTMBridge::OnStart() { Object().SetName(BridgeObjectName); }

void FlutterTMBridge::Deliver(const TopicMessage& tm) {
  if (!_requestReplyHandler.ResolveReply(tm) && _onReceive) _onReceive(tm);
}

const TopicMessageSerializer& FlutterTMBridge::Serializer() const {
  if (_tmSerializer == nullptr) throw ArgumentNullError("tmSerializer");
  return *_tmSerializer;
}

}  // namespace pelmar
