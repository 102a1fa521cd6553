/*
 * Checks the doubles themselves: a mock bus with prepared, delayed replies, a match repository on
 * top of such a bus, and a match bloc whose state is set by hand.
 */
#include <gmock/gmock.h>

#include "emulator/doubles/ack_tm.h"
#include "emulator/doubles/match_test_utility.h"
#include "emulator/doubles/mock_match_bloc.h"
#include "emulator/doubles/test_match.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;

TEST(MockTopicMessageBridge, TheFirstResponderStaysAndAnUnansweredRequestIsItsOwnReply) {
  VirtualTime time;
  // The replies are delayed by 0.5 seconds: nothing at 400 ms, the answer at 500 ms.
  const auto bus = TestUtility::CreateMockTMB(0.5f, [](MockTopicMessageBridge& bridge) {
    bridge.AddRequestReplyResponder("CLIENT.MATCH", "*", [](const auto&) { return TestUtility::GetAckOkTM(); });
    bridge.AddRequestReplyResponder("CLIENT.MATCH", "*", [](const auto&) { return TestUtility::GetAckErrorTM(); });
  });
  auto answered = bus->RequestReply({"CLIENT.MATCH", "GET"});
  auto echoed = bus->RequestReply({"CLIENT.PLAYER", "LOOKUP"});
  time.Advance(400ms);
  EXPECT_FALSE(answered.IsDone());
  time.Advance(100ms);

  EXPECT_EQ(answered.Result().Data(), AckTM::FromOk().Data());
  EXPECT_EQ(echoed.Result().Key(), "LOOKUP");
  EXPECT_THAT(time.TakeErrors(), ElementsAre("MockMessageBridge already contains a handler for CLIENT.MATCH:*"));
}

TEST(MatchTestUtility, ARepositoryKeepsItsHostAlive) {
  VirtualTime time;
  // Only the repository is handed out, so whatever answers its requests has to live as long as it
  // does.
  const auto repository = MatchTestUtility::CreateMockMatchRepo(0, [](MockTopicMessageBridge& bridge) {
    bridge.AddRequestReplyResponder("*", "GET", [](const TopicMessage& request) {
      // Copying the request keeps its other fields and replaces only the data.
      return request.CopyWith({.Data = MatchTestUtility::GetCasualActiveNoDataTMMatch().ToData()});
    });
  });
  auto fetch = repository->FetchMultiplayerMatch(MatchTestUtility::MatchUuid);
  time.StepFrames();

  EXPECT_EQ(fetch.Result()->ActivePlayerUuid, MatchTestUtility::LocalUserUuid);
}

TEST(MockMatchBloc, HoldsWhatItIsToldAndIgnoresEvents) {
  MockMatchBloc bloc;
  std::vector<bool> held;
  // Subscribing reports the present state at once, which gives the first false. EmitState adds the
  // true; had ClearMatch been obeyed, a second false would follow.
  const auto watching =
      bloc.OnMatchChanges().Subscribe([&](const auto& match) { held.push_back(match.IsSomething()); });

  bloc.EmitState(MatchBloc::ActiveMatch(std::make_shared<TestMatch>("m", MatchType::Blitz)));
  bloc.PushEvent(MatchBloc::ClearMatch{});

  EXPECT_THAT(held, ElementsAre(false, true));
  EXPECT_EQ((*bloc.CurrentMatch())->Type(), MatchType::Blitz);
}

}  // namespace
}  // namespace pelmar
