#pragma once

#include <string>

#include "platform/runtime/json.h"
#include "platform/runtime/stream.h"

namespace pelmar {

class ITopicMessageBus;

/// The data of the host's push.
struct ChatMessages {
  static ChatMessages FromJson(const Json& json);

  int UnreadCount = 0;
};

/// The data of the host's reply.
struct ChatUnreadCount {
  static ChatUnreadCount FromJson(const Json& json);

  int UnreadCount = 0;
};

struct MatchChatUnreadCount {
  std::string MatchUuid;
  int UnreadCount = 0;
};

/// Learns from the host how many of a match's chat messages are unread.
class ChatRepository {
 public:
  explicit ChatRepository(ITopicMessageBus& tmb) : _tmb(tmb) {}

  /// The counts that the host pushes, for any match. One that does not read is dropped.
  Stream<MatchChatUnreadCount> IncomingChats();
  /// Nothing when the reply does not read, or is about another match.
  Task<Option<MatchChatUnreadCount>> FetchUnreadCount(std::string matchUuid);

 private:
  ITopicMessageBus& _tmb;
};

}  // namespace pelmar
