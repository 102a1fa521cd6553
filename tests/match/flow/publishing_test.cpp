/*
 * Follows local moves from the turn bloc to the messages that reach the host, and checks the
 * publish status and the held match along the way. A recorded turn settles for a few frames before
 * it goes out, so the tests record a step, advance the virtual clock and then read what was sent.
 * Refused sends, pauses and endings pushed by the host are laid over that path at chosen moments.
 */
#include "match/flow/match_flow.h"
#include "match/match_extensions.h"
#include "match/publishing/publish_status_match_repository_wrapper.h"
#include "match/repository/match_repository.h"

namespace pelmar {
namespace {

using namespace testing;
using enum NotificationType;
using Status = PublishStatusBloc;

/// For example "Pending 5".
std::string Describe(const Status& status) {
  const auto* at = As<Status::StepState>(status.CurrentState());
  return StateOf(status) + (at ? " " + std::to_string(at->Step) : "");
}

class Publishing : public MatchFlow {
 protected:
  /// Runs up to the frame in which a turn recorded just now is sent, and gives the one message.
  Json Settle(const std::string& key) {
    // Longer than a turn takes to settle, yet too short for the host's answer to a send: after a
    // MOVE the status is still Pending.
    _time.Advance(100ms);
    const auto sent = TakeSent();
    EXPECT_EQ(sent.size(), 1u);
    // The checked access throws on an empty list, which ends the test instead of reading past it.
    EXPECT_EQ(sent.at(0).Key(), key);
    return sent.at(0).Data().AsJson();
  }
};

TEST_F(Publishing, AnOpenTurnIsSetAndAClosedOneMovesAndHandsOverAtOnce) {
  Load();
  Record(GoodGuyDrewFromBoneyard, Position(5, true));
  _time.Advance(50ms);
  // Comes 50 ms after the first draw, which has not gone out yet, so a single SET carries step 6
  // and none carries step 5.
  Record(GoodGuyDrewFromBoneyard, Position(6, true));
  const Json set = Settle("SET");
  EXPECT_EQ(set["step"], 6);
  EXPECT_EQ(set["active_player_uuid"], kMe);
  EXPECT_EQ(set["match_data"]["o"], true);

  MoveTo(8);
  const Json move = Settle("MOVE");
  EXPECT_EQ(move["active_player_uuid"], kThem);
  // One event from the loaded copy, the two draws and the two that MoveTo records make five.
  EXPECT_EQ(move["match_data"]["ges"].size(), 5u);
  // The held match passes the turn at once, while the send is still pending.
  EXPECT_FALSE(MatchExtensions::IsPlayersTurn(*Held()));
  EXPECT_EQ(Describe(_status), "Pending 8");

  _time.Advance(1s);
  EXPECT_EQ(Describe(_status), "Published 8");
  EXPECT_THAT(TakeKeys(), IsEmpty());
  EXPECT_THAT(_time.TakeErrors(), IsEmpty());
}

TEST_F(Publishing, TheLastTurnCompletesTheMatch) {
  Load();
  auto won = Position(5, true, true);
  won.GoodGuy.Score = 100;
  Record(NotificationType::GameOver, won);
  _turnBloc.PushEvent(GameTurnBloc::GameCompleted("a"));

  const Json complete = Settle("COMPLETE");
  EXPECT_EQ(complete["players"][kMe]["score"], 100);
  EXPECT_EQ(complete["players"][kThem]["status"], static_cast<int>(PlayerInMatchStatus::Lost));
  // No ended copy comes from the host here; the final position alone ends the match.
  EXPECT_EQ(StateOf(_matchBloc), "EndedMatch");
}

// The host has the last word on a match that it ended: a step that the table takes after that is not written to it.
TEST_F(Publishing, NothingIsWrittenToAMatchThatTheHostHasEnded) {
  const std::vector<std::pair<const char*, std::function<void()>>> steps{
      {"a draw", [&] { Record(GoodGuyDrewFromBoneyard, Position(5, true)); }},
      {"a play that ends the turn", [&] { MoveTo(6); }},
      {"the last play",
       [&] {
         Record(NotificationType::GameOver, Position(5, true, true));
         _turnBloc.PushEvent(GameTurnBloc::GameCompleted("a"));
       }},
  };
  for (const auto& [what, step] : steps) {
    Load();
    Push(Copy{.Updated = 1, .Status = MultiplayerMatchStatus::Quit});
    step();
    _time.Advance(1s);
    EXPECT_THAT(TakeKeys(), IsEmpty()) << what;
    EXPECT_EQ(StateOf(_matchBloc), "EndedMatch") << what;
    Unload();
  }
}

// A step that the table took just before the end came may still be settling. The end is then behind the table, and
// the match on screen is left as it was until the ended copy is loaded in its place, a frame later; the step is not
// written for all that, in whichever frame it settles. Each try has a match of its own, as the host's end is final.
TEST_F(Publishing, NothingIsWrittenOfAStepThatWasSettlingWhenTheEndCameBehindIt) {
  const std::vector<std::pair<const char*, Copy>> ends{
      {"a resign", Copy{.Updated = 1, .Status = MultiplayerMatchStatus::Quit}},
      {"a turn run out", Copy{.Type = MatchType::Blitz, .Updated = 1, .Status = MultiplayerMatchStatus::TimeExpired}},
  };
  for (auto [what, end] : ends) {
    int settling = 0;
    for (int frames = 0; frames <= 7; ++frames) {
      end.Uuid = fmt::format("{}-{}", end.Type == MatchType::Blitz ? "blitz" : "casual", frames);
      Load(Copy{.Uuid = end.Uuid, .Type = end.Type});
      Record(GoodGuyDrewFromBoneyard, Position(5, true, false, end.Uuid));
      _time.StepFrames(frames);
      auto written = TakeKeys();
      // Nothing sent yet means that the step was still settling when the end came. Used as 0 or 1
      // below, this then skips SET in the expected keys and leaves only MATCH_LOADED, from loading
      // the ended copy.
      const bool wasSettling = written.empty();
      settling += wasSettling;
      Push(end);
      _time.Advance(1s);
      std::ranges::copy(TakeKeys(), std::back_inserter(written));
      const std::vector<std::string> before{"SET", "MATCH_LOADED"};
      EXPECT_EQ(written, std::vector(before.begin() + wasSettling, before.end()))
          << what << ", " << frames << " frames";
      EXPECT_EQ(StateOf(_matchBloc), "EndedMatch") << what;
      Unload();
    }
    // Without at least one try inside the settling time, the loop would prove nothing about it.
    EXPECT_GT(settling, 0) << what;
  }
}

TEST_F(Publishing, AGameAgainstTheComputerIsSavedWhoeverIsToMove) {
  _loader.PushEvent(MatchLoaderBloc::ShowAI{AIForm("a")});
  _time.Advance(1s);
  TakeSent();

  MoveTo(2);
  EXPECT_EQ(Settle("SAVE_AI_MATCH")["step"], 2);
  EXPECT_EQ(Held()->Step, 2);
  Record(NotificationType::GameOver, Position(3, false, true));
  _turnBloc.PushEvent(GameTurnBloc::GameCompleted("a"));
  Settle("COMPLETE_AI_MATCH");
  EXPECT_EQ(Describe(_status), "Published 3");
}

TEST_F(Publishing, AMoveMadeJustBeforeAPauseIsSentAfterIt) {
  Load();
  MoveTo(6);
  // Settling runs on scaled time: five seconds at scale 0 bring nothing out, and after the pause
  // the usual 100 ms are enough.
  _time.Loop().SetTimeScale(0);
  _time.Advance(5s);
  EXPECT_THAT(TakeKeys(), IsEmpty());
  _time.Loop().SetTimeScale(1);
  Settle("MOVE");
}

TEST_F(Publishing, ARefusedMoveIsAnErrorAndAReloadBringsBackTheHostsState) {
  Load();
  Refuse("MOVE", TopicMessageExceptionType::MatchStepOutOfOrder);
  MoveTo(6);
  _time.Advance(1s);
  EXPECT_EQ(Describe(_status), "Error 6");
  EXPECT_THAT(_time.TakeErrors(), ElementsAre(HasSubstr("MatchRepository TopicMessageException")));

  // The host still serves the copy from Load, so the table goes back from step 6 to step 4 and the
  // turn returns to the player.
  _loader.PushEvent(MatchLoaderBloc::ReloadMatch{});
  _time.Advance(1s);
  EXPECT_EQ(Describe(_status), "NoMatch");
  EXPECT_EQ(_turnBloc.CurrentStep(), 4);
  EXPECT_TRUE(MatchExtensions::IsPlayersTurn(*Held()));
}

TEST_F(Publishing, ASendOutlastsItsMatchButItsOutcomeDoesNotReachTheNext) {
  // The step is far above those of match b. A newer step wins in the status, so if the failure of
  // step 42 leaked into the next match, it would cover step 5 and show in the last check.
  Load({.Step = 40});
  Refuse("MOVE", TopicMessageExceptionType::NetworkUnavailable);
  MoveTo(42);
  _time.Advance(200ms);
  Unload();

  Load({.Uuid = "b"});
  Record(GoodGuyDrewFromBoneyard, Position(5, true, false, "b"));
  _time.Advance(10s);
  // A send that meets an unavailable network is tried five times in all, yet logged as one error.
  EXPECT_EQ(_host.GetCount(Topics::kMatch, "MOVE"), 5);
  EXPECT_THAT(_time.TakeErrors(), ElementsAre(HasSubstr("MatchRepository TopicMessageException")));
  EXPECT_EQ(Describe(_status), "Published 5");
}

TEST_F(Publishing, AnOlderStepNeverOverridesANewer) {
  const auto failure = std::make_exception_ptr(TimeoutError());
  // An older step changes nothing. At the same step an error gives way to a new start or a
  // completion, while Published stays whatever follows. A newer step may fail without having
  // started, as 6 does after 5. A completion while no match is known leaves NoMatch.
  const std::vector<std::pair<Status::Event, std::string>> story{
      {Status::PublishCompleted(3), "NoMatch"},           {Status::PublishStarted(5), "Pending 5"},
      {Status::PublishStarted(4), "Pending 5"},           {Status::PublishFailed(4, failure), "Pending 5"},
      {Status::PublishCompleted(4), "Pending 5"},         {Status::PublishFailed(5, failure), "Error 5"},
      {Status::PublishCompleted(3), "Error 5"},           {Status::PublishStarted(5), "Pending 5"},
      {Status::PublishCompleted(5), "Published 5"},       {Status::PublishStarted(5), "Published 5"},
      {Status::PublishFailed(5, failure), "Published 5"}, {Status::PublishFailed(6, failure), "Error 6"},
      {Status::PublishCompleted(6), "Published 6"},       {Status::MatchUnloaded{}, "NoMatch"},
  };
  for (int line = 0; const auto& [event, expected] : story) {
    _status.PushEvent(event);
    EXPECT_EQ(Describe(_status), expected) << "event " << line++;
  }
}

TEST_F(Publishing, ASendThatCannotStartFailsLikeAnyOtherAndATimeOutIsNotLogged) {
  struct Unwilling : MatchRepositoryWrapperBase {
    explicit Unwilling(std::unique_ptr<IMatchRepository> underlying)
        : MatchRepositoryWrapperBase(std::move(underlying)) {}
    // This call throws before there is a task, and the next returns a task that has failed. The
    // wrapper has to absorb both, so that neither reaches the caller through Result.
    Task<> UpdateMatch(TopicMessageAIMatch) override { throw Error("The disk is full"); }
    Task<> CompleteMatch(TopicMessageAIMatch) override { return FailedTask(std::make_exception_ptr(TimeoutError())); }
  };
  auto overBus = std::make_unique<MatchRepository>(The<TopicMessageBus>(), The<AppStateLogger>());
  PublishStatusMatchRepositoryWrapper repository(std::make_unique<Unwilling>(std::move(overBus)), _status);

  EXPECT_NO_THROW(repository.UpdateMatch(AIForm("a")).Result());
  EXPECT_EQ(Describe(_status), "Error 0");
  EXPECT_NO_THROW(repository.CompleteMatch(AIForm("a")).Result());
  // The one error comes from the throw; the time-out adds none.
  EXPECT_THAT(_time.TakeErrors(), ElementsAre(HasSubstr("MatchRepository Exception")));
}

}  // namespace
}  // namespace pelmar
