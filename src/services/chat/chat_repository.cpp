/*
 * Brings unread counts from the topic message bus in two ways: a stream of what the host pushes,
 * and a request for one match. Both go through CountIn, which pairs the count in a message's data
 * with the match uuid that the message itself carries. The two forms differ only in the JSON
 * member they read.
 */
#include "services/chat/chat_repository.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/extensions/exception_extensions.h"
#include "core/extensions/functional_stream_extensions.h"
#include "core/host/i_topic_message_bus.h"
#include "core/logs/remote.h"

namespace pelmar {
namespace {

constexpr const char* kTopic = "CLIENT.MATCH_CHAT";

// A member that yields no number counts as 0, and a negative one is raised to it: -3 becomes 0.
int ReadCount(const Json& json, const char* name) { return std::max(ReadMember<int>(json, name).GetOrElse(0), 0); }

template <class Form>
Option<MatchChatUnreadCount> CountIn(const TopicMessage& message) {
  const auto form = message.GetDataAs<Form>();
  if (!form) return Nothing;
  return MatchChatUnreadCount{message.MatchUuid(), form->UnreadCount};
}

}  // namespace

ChatMessages ChatMessages::FromJson(const Json& json) { return {ReadCount(json, "unread_chat_message_count")}; }

ChatUnreadCount ChatUnreadCount::FromJson(const Json& json) { return {ReadCount(json, "unread_count")}; }

Stream<MatchChatUnreadCount> ChatRepository::IncomingChats() {
  const auto convert = [this](const TopicMessage& message) -> Option<MatchChatUnreadCount> {
    // Caught for each message, so that one that throws is logged and becomes Nothing, which
    // WhereSomething then filters out of the stream.
    try {
      return CountIn<ChatMessages>(message);
    } catch (const std::exception& error) {
      Remote::Log(*this, "IncomingChats", ExceptionExtensions::Log(error));
      return Nothing;
    }
  };
  return FunctionalStreamExtensions::WhereSomething(_tmb.IncomingMessages(kTopic, "MESSAGES").Map(convert));
}

Task<Option<MatchChatUnreadCount>> ChatRepository::FetchUnreadCount(std::string matchUuid) {
  auto request = _tmb.RequestReply(TopicMessage(kTopic, "UNREAD_COUNT", {.MatchUuid = matchUuid}));
  // A failed request is not caught here: the exception reaches whoever awaits this task.
  const TopicMessage reply = co_await request;
  if (reply.MatchUuid() == matchUuid) co_return CountIn<ChatUnreadCount>(reply);
  Remote::Log(*this, "MatchUuid Mismatch", fmt::format("Fetched: {} Returned: {}", matchUuid, reply.MatchUuid()));
  co_return Nothing;
}

}  // namespace pelmar
