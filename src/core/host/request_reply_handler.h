#pragma once

#include <map>
#include <string>

#include "core/host/topic_message.h"
#include "platform/runtime/completion_source.h"

namespace pelmar {

/// The table of requests that wait for their replies.
class RequestReplyHandler {
 public:
  struct PendingRequest {
    /// The message to send, under a fresh request id.
    TopicMessage Request;
    Task<TopicMessage> Reply;
  };

  PendingRequest RegisterRequest(const TopicMessage& tm);
  /// False when the message is not a reply. A reply that no request waits for is dropped.
  bool ResolveReply(const TopicMessage& tm);

 private:
  using ReplyCompleter = CompletionSource<TopicMessage>;

  std::map<std::string, ReplyCompleter> _replyCompleters;
};

}  // namespace pelmar
