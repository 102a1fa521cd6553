/*
 * Pairs replies with requests by a GUID that goes out as the request id and is looked up again as
 * the reply's ReplyId.
 */
#include "core/host/request_reply_handler.h"

#include <fmt/format.h>

#include "platform/runtime/console.h"
#include "platform/runtime/random.h"

namespace pelmar {

RequestReplyHandler::PendingRequest RequestReplyHandler::RegisterRequest(const TopicMessage& tm) {
  const std::string requestId = NewGuid();
  auto& completer = _replyCompleters.insert_or_assign(requestId, ReplyCompleter()).first->second;
  return {tm.CopyWith({.RequestId = requestId}), completer.GetTask()};
}

bool RequestReplyHandler::ResolveReply(const TopicMessage& tm) {
  if (tm.ReplyId().empty()) return false;
  // Takes the entry out, so a second reply with the same id finds none and is only logged.
  if (auto entry = _replyCompleters.extract(tm.ReplyId())) {
    entry.mapped().TrySetResult(tm);
  } else {
    Console::Log(fmt::format("RequestReplyHandler: Completer Missing {0} {1}", tm.TopicKeyPair(), tm.ReplyId()));
  }
  // True even for a dropped reply, which keeps it from the bridge's ordinary receiver.
  return true;
}

}  // namespace pelmar
