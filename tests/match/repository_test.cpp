/*
 * Runs the match repository with its server time and network activity wrappers against a mocked
 * host on virtual time. A request goes down through the wrappers to the bus and the bridge, which
 * notes it in a list and answers a second later, so nothing finishes until a test advances the
 * clock. Pushes enter at the bus and come out of the repository's streams. The tests cover
 * waiting, retries, bad or foreign answers, the server's clock and the activity state.
 */
#include <gmock/gmock.h>

#include "emulator/doubles/ack_tm.h"
#include "emulator/doubles/match_test_utility.h"
#include "emulator/doubles/mock_app_state_logger.h"
#include "match/repository/match_repository.h"
#include "match/repository/network_activity_match_repository_wrapper.h"
#include "match/repository/server_time_match_repository_wrapper.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using enum TopicMessageExceptionType;
using MatchTestUtility::MatchUuid;
using testing::ElementsAre;
using testing::StartsWith;
using Form = TopicMessageMultiplayerMatch;

/// The hosted chain without its publish status, over a host that takes a second to answer.
class RepositoryTest : public testing::Test {
 protected:
  // The new answer takes the place of the earlier one for every key of the topic. The reply is
  // captured by value, as the responder outlives this call.
  void HostAnswers(const TopicMessage& reply) {
    bridge.ReplaceRequestReplyResponder("CLIENT.MATCH", "*", [reply](const TopicMessage&) { return reply; });
  }

  void HostPushes(const char* key, const char* matchUuid, const Data& data) {
    bus.MockMessageReceived(TopicMessage("CLIENT.MATCH", key, {.MatchUuid = matchUuid, .Data = data}));
  }

  // The time is fixed when this is called. If the clock moves before the form arrives, the
  // server's lead has shrunk by as much.
  Data FormAtServerTime(TimeSpan ahead) {
    Json json = form.ToJson();
    json["server_time"] = ToIsoText(UtcNow() + ahead);
    return Data(json);
  }

  Task<> Fetch() {
    // Awaiting the fetch here drops its result, so that it fits into one vector with the requests
    // that return nothing.
    auto fetch = repository.FetchMultiplayerMatch(MatchUuid);
    co_await fetch;
  }

  /// One of each request that is retried.
  std::vector<Task<>> StartEveryRequest() {
    std::vector<Task<>> tasks;
    tasks.push_back(Fetch());
    tasks.push_back(repository.UpdateMatch(form));
    tasks.push_back(repository.CompleteTurn(form));
    tasks.push_back(repository.CompleteMatch(form));
    tasks.push_back(repository.SendEmote(MatchUuid, {"smile", 4}));
    return tasks;
  }

  // The order of these members matters, as they are built from top to bottom and destroyed in
  // reverse. The clock comes before everything that may use it, the list before the bridge whose
  // callback fills it, and the repository last because it is built on all the others.
  VirtualTime time;
  const Form form = MatchTestUtility::GetCasualActiveWithDataTMMatch();
  std::vector<std::string> sent;
  // The 1 is the delay of an answer in seconds.
  MockTopicMessageBridge bridge{1, [this](const TopicMessage& tm) { sent.push_back(tm.Key() + " " + tm.MatchUuid()); }};
  TopicMessageBus bus{bridge};
  MockAppStateLogger logger;
  ServerTime serverTime;
  NetworkActivity activity;
  NetworkActivityMatchRepositoryWrapper repository{
      std::make_unique<ServerTimeMatchRepositoryWrapper>(std::make_unique<MatchRepository>(bus, logger), serverTime),
      activity};
};

TEST_F(RepositoryTest, RequestsWaitForTheHostAndTheRestDoNot) {
  HostAnswers(AckTM::FromOk());
  auto requests = StartEveryRequest();
  // Only the three requests that change a match write a line. The fetch and the emote are silent.
  EXPECT_THAT(time.TakeLines(),
              ElementsAre("MATCH:SET test_match_uuid", "MATCH:MOVE test_match_uuid", "MATCH:COMPLETE test_match_uuid"));
  TopicMessageAIMatch ai;
  ai.Uuid = "a";
  repository.ResetBlitzTimer("b");

  // These are done as soon as they are sent, with no time having passed.
  EXPECT_TRUE(repository.UpdateMatch(ai).IsDone() && repository.CompleteMatch(ai).IsDone());
  EXPECT_TRUE(repository.AcknowledgeMatchEnd("c").IsDone());
  for (auto& request : requests) EXPECT_FALSE(request.IsDone());
  time.Advance(1s);
  for (auto& request : requests) EXPECT_NO_THROW(request.Result());
  // The order is that of the calls, which shows that a request is sent when it is started and not
  // when its result is asked for.
  EXPECT_THAT(sent, ElementsAre("GET test_match_uuid", "SET test_match_uuid", "MOVE test_match_uuid",
                                "COMPLETE test_match_uuid", "EMOTE test_match_uuid", "RESET_TIMER b", "SAVE_AI_MATCH a",
                                "COMPLETE_AI_MATCH a", "ACKNOWLEDGE_END c"));
}

TEST_F(RepositoryTest, AnErrorReplyFailsEveryRequestAndOnlyPassingTroubleIsRetried) {
  // The number is how often one request is sent in all. A timeout is not tried again, although an
  // unavailable network is.
  for (const auto& [refusal, attempts] : {std::pair(NotPlayersTurn, 1),
                                          {MatchStepOutOfOrder, 1},
                                          {NetworkTimeout, 1},
                                          {CouldNotObtainMutexLock, 5},
                                          {NetworkUnavailable, 5},
                                          {UnknownServer, 5},
                                          {Unknown, 5}}) {
    HostAnswers(AckTM::FromError(refusal));
    auto requests = StartEveryRequest();
    // Five answers of a second each take 5 of the 12.5 seconds, which leaves 7.5 for the four
    // waits between the attempts.
    time.Advance(12500ms);

    // Five requests with five attempts each make 25. The count has to start afresh with each
    // replaced responder, or later rounds would include the earlier ones.
    EXPECT_EQ(bridge.GetCount("CLIENT.MATCH", "*"), attempts * std::ssize(requests)) << ToString(refusal);
    for (auto& request : requests) {
      EXPECT_THAT([&] { request.Result(); }, testing::ThrowsMessage<TopicMessageException>(ToString(refusal)));
    }
  }
}

TEST_F(RepositoryTest, AMoveGoesThroughOnceTheTroubleHasPassed) {
  HostAnswers(AckTM::FromError(NetworkUnavailable));
  auto move = repository.CompleteTurn(form);
  // The move is already being retried when the host recovers. The retries and the last answer fit
  // into the five seconds, with three sends in all.
  time.Advance(3s);
  HostAnswers(AckTM::FromOk());
  time.Advance(2s);

  EXPECT_NO_THROW(move.Result());
  EXPECT_EQ(sent.size(), 3);
}

TEST_F(RepositoryTest, AFetchGivesOnlyTheMatchThatWasAskedFor) {
  HostAnswers({"CLIENT.MATCH", "DATA", {.Data = form.ToData()}});
  auto right = repository.FetchMultiplayerMatch(MatchUuid);
  // The host answers with the same form whatever is asked for, so this fetch gets a match with
  // another uuid. It ends with Nothing and a logged error and does not throw.
  auto wrong = repository.FetchMultiplayerMatch("other");
  time.Advance(1s);

  EXPECT_EQ(right.Result()->ToString(), form.ToString());
  EXPECT_FALSE(wrong.Result());
  EXPECT_THAT(
      time.TakeErrors(),
      ElementsAre(
          "REMOTE: MatchRepository Fetch return different match Uuid Error Fetched:other Returned:test_match_uuid"));
}

TEST_F(RepositoryTest, PushesThatCannotBeReadOrAreForAnotherMatchAreDropped) {
  std::vector<std::string> heard;
  // Declared after the list, so the subscriptions end before the list that their callbacks write
  // to.
  Subscriptions listening;
  listening += repository.IncomingMatchData().Subscribe([&](const Form& pushed) { heard.push_back(pushed.Uuid); });
  listening +=
      repository.IncomingEmotes("m").Subscribe([&](const auto& emote) { heard.push_back(emote.SenderUuid()); });
  listening += repository.IncomingMatchHints().Subscribe([&](const std::string& uuid) { heard.push_back(uuid); });

  // The step is not a number. The error is logged and the stream goes on, as the good form pushed
  // next is still heard.
  HostPushes("DATA", "m", Data(Json{{"step", "four"}}));
  EXPECT_THAT(time.TakeErrors(),
              testing::Contains(StartsWith("REMOTE: MatchRepository IncomingMatchData Error <Format")));
  HostPushes("DATA", "m", form.ToData());
  HostPushes("BROADCAST_EMOTE", "m", Data(Json{{"emote_key", 1}}));
  EXPECT_THAT(time.TakeErrors(), ElementsAre(StartsWith("REMOTE: MatchRepository IncomingEmotes Error Member")));
  // Emotes are filtered by the uuid on the message, so this one does not reach the subscriber of
  // "m".
  HostPushes("BROADCAST_EMOTE", "other", IncomingTopicMessageEmote("wow", "stranger", 1).ToData());
  HostPushes("BROADCAST_EMOTE", "m", IncomingTopicMessageEmote("wow", "bob", 1).ToData());
  // A hint carries no data, and its uuid comes from the message itself.
  HostPushes("HINT", "hinted", {});

  EXPECT_THAT(heard, ElementsAre(MatchUuid, "bob", "hinted"));
}

TEST_F(RepositoryTest, TheServersClockIsOnlyEverSetMoreAccurately) {
  const auto offset = [&] { return ToSeconds(serverTime.Time() - UtcNow()); };
  const auto fetchWith = [&](const Data& data) {
    HostAnswers({"CLIENT.MATCH", "DATA", {.Data = data}});
    auto fetch = Fetch();
    time.Advance(1s);
  };

  fetchWith(form.ToData());
  HostPushes("DATA", "m", form.ToData());
  EXPECT_EQ(offset(), 0) << "a form without the server's time";
  // A push does not tell how long it was under way, and 5 seconds are taken off: 60 becomes 55.
  HostPushes("DATA", "m", FormAtServerTime(60s));
  EXPECT_EQ(offset(), 55);
  // The lead is 61 seconds when the fetch starts and 60 when the answer lands a second later. Half
  // a second is taken off, which leaves 59.5, closer than the push.
  fetchWith(FormAtServerTime(61s));
  EXPECT_EQ(offset(), 59.5);
  // A server time that lies behind the one already known does not turn the clock back, whether
  // fetched or pushed.
  fetchWith(FormAtServerTime(-1h));
  HostPushes("DATA", "m", FormAtServerTime(-1h));
  EXPECT_EQ(offset(), 59.5);
}

TEST_F(RepositoryTest, TheNetworkIsActiveUntilTheLastSendEndsHoweverItEnds) {
  const auto isActive = [&] { return Is<NetworkActivity::Active>(activity.CurrentState()); };
  HostAnswers(AckTM::FromError(NotFound));
  auto first = repository.UpdateMatch(form);
  // The sends overlap: the first runs from 0 to 1 second and the second from 0.5 to 1.5. At 1
  // second the first has failed and the second still keeps the network active.
  time.Advance(500ms);
  auto second = repository.CompleteTurn(form);
  time.Advance(500ms);
  EXPECT_TRUE(first.IsDone() && isActive());
  // This fetch is still waiting at 1.5 seconds, yet the network is no longer active, so fetches do
  // not count.
  auto fetch = Fetch();
  time.Advance(500ms);
  EXPECT_FALSE(isActive());

  auto cancelled = repository.SendEmote(MatchUuid, {"smile", 4});
  EXPECT_TRUE(isActive());
  // Assigning an empty task destroys the one that was waiting, and that must end its activity too.
  cancelled = {};
  EXPECT_FALSE(isActive());
}

}  // namespace
}  // namespace pelmar
