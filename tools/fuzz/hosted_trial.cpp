/*
 * Plays the host to a hosted game: it raises texts as the host's and reads what the game sends
 * back. Say gives the game half a second after each text. Everything sent is taken through
 * TakeSent, which also notes the latest match request.
 */
#include "fuzz/hosted_trial.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "hosted/hosted_edition.h"

namespace pelmar {
namespace {

constexpr TimeSpan kMoment = 500ms;
constexpr const char* kPingId = "are-you-there";

}  // namespace

HostedTrial::HostedTrial() : Trial(StartHostedEdition) {
  Say(DumpJson({{"topic", Topics::kGameUI}, {"key", "GAME_READY_ACK"}, {"pid", kUser}, {"username", "Ann"}}));
}

void HostedTrial::Say(const std::string& text) {
  RunReportingErrors([&] { GetShell().Host().OnText.Raise(text); });
  Wait(kMoment);
}

std::string HostedTrial::LatestRequestId() {
  // Called for the id it notes; the messages themselves are dropped.
  TakeSent();
  return _latestRequestId;
}

void HostedTrial::RequireAnAnswerToPing() {
  // Clears away earlier messages, so that only an answer to this PING counts.
  TakeSent();
  Say(TopicMessage(Topics::kGameUI, "PING", {.RequestId = kPingId}).ToJson());
  const auto isAnswer = [](const TopicMessage& tm) { return tm.Key() == "ACK" && tm.ReplyId() == kPingId; };
  if (std::ranges::none_of(TakeSent(), isAnswer)) Fail("PING is not answered");
}

std::vector<TopicMessage> HostedTrial::TakeSent() {
  std::vector<TopicMessage> sent;
  for (const std::string& text : Client().TakeToHost()) {
    const auto tm = TopicMessage::FromJson(text);
    // What follows reads tm, and so relies on Fail not returning.
    if (!tm) Fail("The game sent what no host can read: " + text);
    if (tm->Topic() == Topics::kMatch && !tm->RequestId().empty()) _latestRequestId = tm->RequestId();
    sent.push_back(*tm);
  }
  return sent;
}

}  // namespace pelmar
