/*
 * Sends match traffic as messages on the match topic of the bus and turns what comes back into
 * forms. Sends take one of two roads: Tell hands a message over and waits for nothing, while
 * Submit goes through RequestWithRetry, Attempt and StartRequest, which await a reply and repeat
 * the request after a passing failure. A fetch takes the second road as well, but keeps the reply.
 * The incoming streams select bus messages by key, and those that carry data are parsed in
 * ReadEach.
 */
#include "match/repository/match_repository.h"

#include <fmt/format.h>

#include "core/dispatch.h"
#include "core/extensions/functional_stream_extensions.h"
#include "core/logs/remote.h"

namespace pelmar {
namespace {

constexpr RetryOptions kRetryOptions{.MaxAttempts = 5, .BaseDelay = 0.5f, .ExponentialBackoff = true};

// Decides whether a failed attempt is repeated. An exception of another class, or a refusal of a
// type not listed here, ends the request at once and reaches the caller.
bool IsPassingTrouble(const std::exception& error) {
  using enum TopicMessageExceptionType;
  const auto* refusal = dynamic_cast<const TopicMessageException*>(&error);
  if (refusal == nullptr) return false;
  const auto type = refusal->Type();
  return type == CouldNotObtainMutexLock || type == NetworkUnavailable || type == UnknownServer || type == Unknown;
}

// Gives the bare message in the shape that ErrorText asks for.
std::string MessageOf(const std::exception& error) { return error.what(); }

}  // namespace

template <class Form>
Stream<Form> MatchRepository::ReadEach(const Stream<TopicMessage>& messages, const char* logType,
                                       ErrorText errorText) const {
  // Empty data gives Nothing without a log entry, while a parse that throws is logged under
  // logType first. The exception is caught here for each message, so one bad form does not end the
  // stream for those after it.
  const auto read = [origin = LogOrigin(*this), logType, errorText](const TopicMessage& tm) -> Option<Form> {
    try {
      if (!Data::IsNullOrEmpty(tm.Data())) return Form::FromJson(tm.Data().AsJson());
    } catch (const std::exception& error) {
      Remote::Log(origin, logType, errorText(error));
    }
    return Nothing;
  };
  return FunctionalStreamExtensions::WhereSomething(messages.Map(read));
}

Stream<TopicMessageMultiplayerMatch> MatchRepository::IncomingMatchData() {
  const auto messages = _tmb.IncomingMessages(Topics::kMatch, "DATA");
  return ReadEach<TopicMessageMultiplayerMatch>(messages, "IncomingMatchData", ExceptionExtensions::Log);
}

Stream<IncomingTopicMessageEmote> MatchRepository::IncomingEmotes(const std::string& matchUuid) {
  // The uuid is captured by value, because the filter lives on in the stream after the caller's
  // reference may be gone.
  const auto isForMatch = [matchUuid](const TopicMessage& tm) { return tm.MatchUuid() == matchUuid; };
  const auto messages = _tmb.IncomingMessages(Topics::kMatch, "BROADCAST_EMOTE").Where(isForMatch);
  return ReadEach<IncomingTopicMessageEmote>(messages, "IncomingEmotes", MessageOf);
}

Stream<std::string> MatchRepository::IncomingMatchHints() {
  // A hint is read for its uuid alone, so it needs no parsing and no ReadEach.
  return _tmb.IncomingMessages(Topics::kMatch, "HINT").Map(&TopicMessage::MatchUuid);
}

Task<Option<TopicMessageMultiplayerMatch>> MatchRepository::FetchMultiplayerMatch(std::string matchUuid) {
  const TopicMessage request(Topics::kMatch, "GET", {.MatchUuid = matchUuid});
  auto answer = RequestWithRetry(request);
  const auto reply = co_await answer;
  auto form = reply.GetDataAs<TopicMessageMultiplayerMatch>();
  // No form at all is passed on as it is. A form for another match, say "b" when "a" was asked
  // for, is logged and becomes Nothing, so callers never get the wrong match.
  if (!form || form->Uuid == matchUuid) co_return form;
  Remote::Log(*this, "Fetch return different match Uuid", "Fetched:" + matchUuid + " Returned:" + form->Uuid);
  co_return Nothing;
}

void MatchRepository::ResetBlitzTimer(const std::string& matchUuid) { Tell("RESET_TIMER", matchUuid); }

// The task is complete once the message is handed to the bus, so awaiting it does not tell whether
// the host has saved the match.
Task<> MatchRepository::UpdateMatch(TopicMessageAIMatch match) {
  Tell("SAVE_AI_MATCH", match.Uuid, match.ToData());
  return CompletedTask();
}

// Of the messages sent through Publish, this is the only one that sets Ack.
Task<> MatchRepository::UpdateMatch(TopicMessageMultiplayerMatch match) { return Publish("SET", match, /*ack=*/true); }

Task<> MatchRepository::CompleteTurn(TopicMessageMultiplayerMatch match) { return Publish("MOVE", match); }

Task<> MatchRepository::CompleteMatch(TopicMessageAIMatch match) {
  Tell("COMPLETE_AI_MATCH", match.Uuid, match.ToData());
  return CompletedTask();
}

Task<> MatchRepository::CompleteMatch(TopicMessageMultiplayerMatch match) { return Publish("COMPLETE", match); }

Task<> MatchRepository::AcknowledgeMatchEnd(std::string matchUuid) {
  Tell("ACKNOWLEDGE_END", matchUuid);
  return CompletedTask();
}

Task<> MatchRepository::SendEmote(std::string matchUuid, OutgoingTopicMessageEmote tmEmote) {
  return Submit({Topics::kMatch, "EMOTE", {.MatchUuid = matchUuid, .Data = tmEmote.ToData()}});
}

void MatchRepository::Tell(std::string_view key, const std::string& matchUuid, const Data& data) {
  _tmb.SendMessage({Topics::kMatch, key, {.MatchUuid = matchUuid, .Data = data}});
}

Task<> MatchRepository::Publish(std::string_view key, const TopicMessageMultiplayerMatch& match, bool ack) {
  // Logged before the first attempt and outside the retry, so a send leaves one such entry however
  // often it is repeated.
  _appStateLogger.Log(fmt::format("MATCH:{} {}", key, match.Uuid));
  return Submit({Topics::kMatch, key, {.MatchUuid = match.Uuid, .Ack = ack, .Data = match.ToData()}});
}

// Takes the request by value, as the coroutine's frame must own it. The reply is dropped, but a
// failure is still thrown to whoever awaits the task.
Task<> MatchRepository::Submit(TopicMessage request) {
  auto answer = RequestWithRetry(request);
  co_await answer;
}

Task<TopicMessage> MatchRepository::RequestWithRetry(const TopicMessage& request) {
  // The lambda copies the request, since later attempts may run after the caller's reference has
  // ended. It also holds a bare pointer to this repository, which must outlive the retries.
  return Dispatch::RetryAsync([this, request] { return Attempt(request); }, kRetryOptions, IsPassingTrouble);
}

Task<TopicMessage> MatchRepository::Attempt(TopicMessage request) {
  auto answer = StartRequest(request);
  auto reply = co_await answer;
  // An error reply arrives like any other message. Throwing it here is what lets IsPassingTrouble
  // judge it and callers see it as a failure.
  if (const auto refusal = reply.GetException()) throw TopicMessageException(*refusal);
  co_return reply;
}

// A plain function, not a coroutine: the catch sees only what RequestReply throws before it
// returns its task. Failures of the awaited reply surface in Attempt instead.
Task<TopicMessage> MatchRepository::StartRequest(const TopicMessage& request) {
  try {
    return _tmb.RequestReply(request);
  } catch (const std::exception& error) {
    Remote::Log(*this, "RetryFailedWithException",
                fmt::format("{0} {1}", ExceptionExtensions::Log(error), request.ToString()));
    // Thrown on, so that the retry still decides what happens next.
    throw;
  }
}

}  // namespace pelmar
