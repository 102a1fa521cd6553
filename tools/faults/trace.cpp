/*
 * Turns a match's news and the traffic on both players' lines into short lines of text. Trace
 * subscribes to them all, Gist shortens a message, and Tell puts the frame and the player's name
 * before it. The listeners refer to the match's seats, so their subscriptions must be dropped
 * before the match is.
 */
#include "faults/trace.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pelmar {
namespace {

void Tell(const Seat& seat, const std::string& news) {
  fmt::print(stderr, "{:6} {} {:.200}\n", seat.Frame(), seat.Username(), news.substr(0, news.find('\n')));
}

std::string Gist(const TopicMessage& tm) {
  std::string gist = fmt::format("{} {:.4}{:.4}", tm.Key(), tm.RequestId(), tm.ReplyId());
  if (const auto error = tm.GetException()) return fmt::format("{} {}", gist, error->Code());
  // A message without players has no match to sum up, and stays with its key and ids.
  if (tm.Topic() != Topics::kMatch || !tm.Data().AsJson().contains("players")) return gist;
  const auto form = *tm.GetDataAs<TopicMessageMultiplayerMatch>();
  gist += fmt::format(" step {} {}", form.Step, ToString(form.Status));
  for (const auto& event : form.MatchData.GetOrElse(MatchData()).MatchDataEvents) gist += ' ' + event.EventKey;
  return gist;
}

}  // namespace

Subscriptions Trace(FaultyMatch& match) {
  Subscriptions listening;
  listening += match.OnNews.Subscribe(Tell);
  // By reference, since LineOf tells the seats apart by address.
  for (const Seat& seat : match.Host().Seats()) {
    const auto telling = [&seat](const char* verb) {
      return [&seat, verb](const TopicMessage& tm) { Tell(seat, verb + Gist(tm)); };
    };
    listening += match.LineOf(seat).OnSent.Subscribe(telling("sends "));
    listening += match.LineOf(seat).OnServed.Subscribe(telling("is served "));
    listening += match.LineOf(seat).OnDelivered.Subscribe(telling("gets "));
    listening += match.LineOf(seat).OnCommanded.Subscribe(telling("is told "));
  }
  return listening;
}

}  // namespace pelmar
