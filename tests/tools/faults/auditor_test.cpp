/*
 * Feeds an auditor hand-made messages and checks which promises it reports as broken. The fixture
 * raises the events of two faulty lines directly, so the auditor sees sends, deliveries and
 * commands that the games themselves never made. A test scripts such traffic for one seat, lets
 * time pass on the host where the verdict depends on it, and then calls CheckWrites or CheckLoad,
 * which throw when a promise is broken.
 */
#include "faults/auditor.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/temporary_folder.h"

namespace pelmar {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Form = TopicMessageMultiplayerMatch;

/// Ann and Bob at a casual match of Block that Bob's game has dealt, on calm lines. The tests add to what crosses them.
class AuditorTest : public testing::Test {
 protected:
  // Both lines are watched before the match starts, so that its opening traffic is seen too. The
  // server is followed only after three seconds, when the match has been dealt.
  AuditorTest() {
    for (Seat& seat : host.Seats()) auditor.Watch(seat, LineOf(seat));
    host.StartMatch(MatchType::Casual, MatchVariant::Block);
    host.Wait(3s);
    auditor.FollowServer();
  }

  // Compares addresses, so the seat must be a reference to the host's own, not a copy.
  FaultyLine& LineOf(const Seat& seat) { return &seat == &host.First() ? lines.front() : lines.back(); }

  // Fills in the match in play unless the test names another, as the failed load below does.
  TopicMessage Message(const std::string& topic, const std::string& key, TopicMessageFields fields) {
    if (!fields.MatchUuid) fields.MatchUuid = host.MatchUuid();
    return {topic, key, fields};
  }

  /// The match as the server holds it, a step later for each of `later`.
  Form Copy(int later = 0, MultiplayerMatchStatus status = MultiplayerMatchStatus::Open) {
    Form form = host.Match();
    form.Step += later;
    form.Status = status;
    return form;
  }

  // Cancelled at the step the server holds, not at a later one.
  Form End() { return Copy(0, MultiplayerMatchStatus::Cancelled); }

  void Sends(const Seat& seat, const std::string& key, const TopicMessageFields& fields = {}) {
    // Loads and their answers go by the game UI topic and the rest by the match topic:
    // "GAME_LOAD_SUCCESS" takes the first, "SET" and "ACKNOWLEDGE_END" the second.
    const bool isAboutTheMatch = key != "MATCH_LOADED" && !key.starts_with("GAME_LOAD");
    LineOf(seat).OnSent.Raise(Message(isAboutTheMatch ? Topics::kMatch : Topics::kGameUI, key, fields));
  }

  void Gets(const Seat& seat, const TopicMessage& tm) { LineOf(seat).OnDelivered.Raise(tm); }

  /// Only as far as the auditor can tell: the game is not told.
  void IsTold(const Seat& seat, const std::string& key, const TopicMessageFields& fields = {}) {
    LineOf(seat).OnCommanded.Raise(Message(Topics::kGameUI, key, fields));
  }

  void ExpectBrokenPromise(const std::string& promise) {
    EXPECT_THAT([this] { auditor.CheckWrites(); }, ThrowsMessage<Error>(HasSubstr(promise)));
  }

  // The order of these members matters: the host needs the folders, the lines need host, calm,
  // random and tally, and the auditor needs the host. Destruction runs the other way, so the
  // auditor goes first.
  TemporaryFolder annsFolder;
  TemporaryFolder bobsFolder;
  TestHost host{{"Ann", annsFolder.Path(), 1}, {"Bob", bobsFolder.Path(), 2}};
  FaultPlan calm{.Type = MatchType::Casual, .Variant = MatchVariant::Block};
  Random random{1};
  Tally tally;
  std::array<FaultyLine, 2> lines{FaultyLine(host.First(), calm, random, tally),
                                  FaultyLine(host.Second(), calm, random, tally)};
  Auditor auditor{host};
};

// The parameter is the key of the message by which the game tells the end.
class EachEndOnce : public AuditorTest, public testing::WithParamInterface<const char*> {};

TEST_P(EachEndOnce, ForEachLoad) {
  const Seat& ann = host.First();
  const auto tellsTheEnd = [&] { Sends(ann, GetParam(), {.Data = End().ToData()}); };
  tellsTheEnd();
  auditor.OnReloadAsked(ann);
  tellsTheEnd();
  EXPECT_NO_THROW(auditor.CheckWrites());

  // The first two tellings had a reload between them, so each belongs to its own load. This third
  // one repeats the end within the second load.
  tellsTheEnd();
  ExpectBrokenPromise("The same end was");
}

INSTANTIATE_TEST_SUITE_P(LoadedAndAcknowledged, EachEndOnce, testing::Values("MATCH_LOADED", "ACKNOWLEDGE_END"));

TEST_F(AuditorTest, AWriteBegunAfterTheGameHeardOfTheEndIsBrokenButARetryIsNot) {
  const Seat& bob = host.Second();
  Sends(bob, "SET", {.RequestId = "first", .Data = Copy(1).ToData()});
  Gets(bob, Message(Topics::kMatch, "DATA", {.Data = End().ToData()}));
  host.Wait(1s);
  // Has a new request id but the same step + 1 as the write sent before the end, so it passes as a
  // retry. The step + 2 below was never sent before and counts as a new write.
  Sends(bob, "SET", {.RequestId = "retried", .Data = Copy(1).ToData()});
  EXPECT_NO_THROW(auditor.CheckWrites());

  Sends(bob, "SET", {.RequestId = "begun", .Data = Copy(2).ToData()});
  ExpectBrokenPromise("A write to a match that is over: Bob wrote step");
}

/// After an unload of the match on screen, the game must begin a load. Nothing for an answer that is right.
class LoadAfterAnUnload : public AuditorTest,
                          public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// An empty answer means that the game stays silent, and an empty promise that the auditor must
// find nothing wrong.
TEST_P(LoadAfterAnUnload, IsAnsweredRight) {
  const Seat& ann = host.First();
  const auto& [answer, promise] = GetParam();
  IsTold(ann, "UNLOAD_GAME");
  IsTold(ann, "LOAD_CASUAL_GAME", {.RequestId = "load"});
  if (*answer) {
    Sends(ann, answer, {.ReplyId = "load", .Data = Data(Json{{"reason", "Match already loaded"}})});
  } else {
    // Long enough for the auditor to give up on an answer.
    host.Wait(4s);
  }
  if (*promise) return ExpectBrokenPromise(promise);
  EXPECT_NO_THROW(auditor.CheckWrites());
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadAfterAnUnload,
                         testing::Values(std::pair{"GAME_LOAD_SUCCESS", ""},
                                         std::pair{"GAME_LOAD_FAILURE", "A load was answered wrongly"},
                                         std::pair{"", "A load got no answer"}));

TEST_F(AuditorTest, ALoadThatHasFailedForGoodOffersAReload) {
  const Seat& ann = host.First();
  IsTold(ann, "UNLOAD_GAME");
  IsTold(ann, "LOAD_CASUAL_GAME", {.MatchUuid = "another"});
  Sends(ann, "GET", {.RequestId = "fetch", .MatchUuid = "another"});
  // The reply id ties the refusal to the fetch above.
  Gets(ann, TopicMessage::FromException(TopicMessageExceptionType::NotFound).CopyWith({.ReplyId = "fetch"}));
  EXPECT_NO_THROW(auditor.CheckLoad(ann, {})) << "A refused fetch is retried for a while";

  // Six more seconds turn the refusal into a final failure: the same empty screen that passed
  // above now throws, and only one with the reload controls passes.
  host.Wait(6s);
  const Screen prompt{.Controls = {{"reload", {}}, {"reload-exit", {}}}};
  EXPECT_NO_THROW(auditor.CheckLoad(ann, prompt));
  EXPECT_THAT([&] { auditor.CheckLoad(ann, {}); }, ThrowsMessage<Error>(HasSubstr("A failed load offers no reload")));
}

}  // namespace
}  // namespace pelmar
