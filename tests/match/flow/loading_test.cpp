/*
 * Checks how matches are loaded, switched, reloaded and unloaded. Command passes a host message
 * straight to MatchLoadMessenger, while some tests push events to the loader bloc themselves;
 * Serve sets the match with which a fetch is answered. The outcome is read from the states of the
 * blocs, the messages sent and the error lines. Loading takes virtual time, so the tests move the
 * clock before they look, whereas a refusal can often be read at once.
 */
#include "core/records/ai_match.h"
#include "match/flow/match_flow.h"
#include "match/loading/match_load_messenger.h"

namespace pelmar {
namespace {

using namespace testing;
using Loader = MatchLoaderBloc;

class Loading : public MatchFlow {
 protected:
  // The request id is fixed at "r", which a reply must return as its reply id. The handler is
  // called directly, so what it throws reaches the test.
  void Command(const std::string& key, const std::string& uuid = "", const Data& data = {}) {
    const TopicMessage command(Topics::kGameUI, key, {.RequestId = "r", .MatchUuid = uuid, .Data = data});
    The<MatchLoadMessenger>().HandleLoadMatchMessage(command);
  }

  /// The reason of the one message sent, which must be a failure that answers the command.
  std::string TakeFailure() {
    const auto sent = TakeSent();
    // This check does not stop the test, but at(0) throws if nothing was sent.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.at(0).Key(), "GAME_LOAD_FAILURE");
    EXPECT_EQ(sent.at(0).ReplyId(), "r");
    return sent.at(0).Data().AsJson().at("reason");
  }
};

TEST_F(Loading, ALoadCommandFetchesTheMatchAndIsAnsweredAfterAPause) {
  Serve(Copy{});
  Command("LOAD_CASUAL_GAME", "a");
  // After 150 ms the match is already held, but the answer to the command is still to come; it
  // follows within the next second.
  _time.Advance(150ms);
  EXPECT_THAT(TakeKeys(), ElementsAre("GET", "MATCH_LOADED"));
  EXPECT_EQ(Held()->Uuid, "a");
  EXPECT_EQ(_turnBloc.CurrentStep(), 4);

  _time.Advance(1s);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u) << "a turn that came from the host is not sent back";
  EXPECT_EQ(sent[0].ToJson(), R"({"topic":"CLIENT.GAME_UI","key":"GAME_LOAD_SUCCESS","data":{"success":true,)"
                              R"("reason":""},"mid":"a","requestid":"","replyid":"r"})");

  Command("UNLOAD_GAME");
  EXPECT_THAT((std::vector{StateOf(_loader), StateOf(_matchBloc), StateOf(_turnBloc), StateOf(_status)}),
              ElementsAre("NotLoaded", "NoMatch", "NoMatch", "NoMatch"));
  EXPECT_THAT(_time.TakeErrors(), IsEmpty());
}

TEST_F(Loading, CommandsThatDoNotFitAreRefused) {
  Command("SWITCH_CASUAL_GAME", "b");
  EXPECT_EQ(TakeFailure(), "Match not loaded");

  EXPECT_THROW(Command("LOAD_BLITZ_GAME", ""), ArgumentNullError);
  EXPECT_THROW(Command("LOAD_AI_GAME", "a"), FormatError);
  // The command names "another" but its form is for "a", and this contradiction is answered with a
  // failure.
  Command("LOAD_AI_GAME", "another", AIForm("a").ToData());
  EXPECT_EQ(TakeFailure(), "Match could not be loaded") << "and the malformed ones get no reply";

  // The form for "a" is being loaded although its command was answered with a failure, so the
  // loader is busy and refuses "b". The unload comes while that load is still running, and "a"
  // arrives all the same.
  Command("LOAD_CASUAL_GAME", "b");
  EXPECT_EQ(TakeFailure(), "Match already loaded");
  Command("UNLOAD_GAME");
  _time.StepFrames();
  EXPECT_EQ(Held()->Uuid, "a") << "a load under way is not stopped";
}

TEST_F(Loading, ASwitchOfTheWrongKindIsAnsweredOnlyWhenTheLoaderMovesOn) {
  Load({.Type = MatchType::Blitz});
  Command("SWITCH_CASUAL_GAME", "b");
  // Neither the casual switch on a Blitz match nor this event gets anything sent in a whole
  // second. The failure goes out only when the unload changes the loader's state.
  _loader.PushEvent(Loader::ShowAI{AIForm("c")});
  _time.Advance(1s);
  EXPECT_THAT(TakeKeys(), IsEmpty());

  Command("UNLOAD_GAME");
  EXPECT_EQ(TakeFailure(), "Match could not be loaded");
}

// A reload is the player's own doing: for the host the match is still on screen, and it may switch from it, or to it.
TEST_F(Loading, TheHostMaySwitchWhileTheMatchOnScreenIsReloaded) {
  // The cases are a switch to another match during a reload, to the same match during a reload,
  // and to the same match with no reload; even the last is carried out and answered.
  for (const auto& [to, isReloading] : {std::pair{"b", true}, {"a", true}, {"a", false}}) {
    Load();
    Serve(Copy{.Uuid = to});
    if (isReloading) _loader.PushEvent(Loader::ReloadMatch{});
    Command("SWITCH_CASUAL_GAME", to);
    _time.Advance(1s);
    EXPECT_THAT(TakeKeys(), IsSupersetOf({"MATCH_LOADED", "GAME_LOAD_SUCCESS"})) << to << isReloading;
    EXPECT_EQ(Held()->Uuid, to) << to << isReloading;
    Unload();
  }
}

TEST_F(Loading, ASwitchClearsTheMatchForAMomentOfRealTime) {
  Command("LOAD_AI_GAME", "a", AIForm("a").ToData());
  _time.Advance(1s);
  TakeSent();

  // With the game's time stopped, the gap between the two matches can only end if it is measured
  // in real time.
  _time.Loop().SetTimeScale(0);
  Command("SWITCH_AI_GAME", "b", AIForm("b").ToData());
  _time.Advance(200ms);
  // At 200 ms the old match is gone and the new one has not come; two frames later it is there.
  EXPECT_EQ(StateOf(_loader), "Switching");
  EXPECT_EQ(StateOf(_matchBloc), "NoMatch");
  _time.StepFrames(2);
  EXPECT_EQ(Held()->Uuid, "b");
  EXPECT_THAT(TakeKeys(), ElementsAre("MATCH_LOADED"));
}

TEST_F(Loading, AFailedLoadHasAlreadyBeenCalledASuccessAndCanBeTriedAgain) {
  // The host answers the request for "a" with a match called "other", which makes the fetch fail.
  Serve(Copy{.Uuid = "other"});
  Command("LOAD_CASUAL_GAME", "a");
  _time.Advance(1s);
  EXPECT_THAT(TakeKeys(), ElementsAre("GET", "GAME_LOAD_SUCCESS"));
  EXPECT_THAT(_time.TakeErrors(),
              Contains(AllOf(HasSubstr("ShowMultiplayerMatch"), HasSubstr("Match fetch failed a"))));
  ASSERT_EQ(StateOf(_loader), "Error");

  Serve(Copy{});
  _loader.PushEvent(Loader::ReloadMatch{});
  // This failure belongs to "other", not to the match being reloaded, so it must not disturb the
  // load under way.
  _loader.PushEvent(Loader::LoadFailed(std::make_exception_ptr(TimeoutError()), "other"));
  _time.Advance(1s);
  EXPECT_EQ(StateOf(_loader), "Loaded");
}

TEST_F(Loading, ASwitchToAFormThatCannotBeConvertedEndsInError) {
  Load();
  Json strangers = Copy{.Uuid = "b"}.ToJson();
  // The uuid is right but the local player is missing, so the failure comes from converting the
  // form and not from fetching it.
  strangers["players"].erase(kMe);
  Serve(strangers);
  _loader.PushEvent(Loader::SwitchCasual("b"));
  _time.Advance(1s);

  EXPECT_EQ(StateOf(_loader), "Error");
  EXPECT_THAT(_time.TakeErrors(), Contains(HasSubstr("MatchLoaderBloc ReloadMatchUuid")));
  Unload();
  EXPECT_EQ(StateOf(_loader), "NotLoaded");
}

TEST_F(Loading, AMatchThatIsNotTakenTimesOutEvenWhilePaused) {
  // A match called "old" already sits in the match bloc, so the loader waits in vain for "a" to
  // appear there.
  _matchBloc.PushEvent(
      MatchBloc::LoadNewMatch(std::make_shared<AIMatch>(MatchFields{"old"}, AIMatchDifficulty::One, 0, 0)));
  _time.Loop().SetTimeScale(0);
  _loader.PushEvent(Loader::ShowAI{AIForm("a")});
  // The limit lies between 2.9 and 3.1 seconds of real time: the loader is still waiting at the
  // first and has given up at the second.
  _time.Advance(2900ms);
  EXPECT_EQ(StateOf(_loader), "Loading");
  _time.Advance(200ms);

  EXPECT_EQ(StateOf(_loader), "Error");
  EXPECT_THAT(_time.TakeErrors(),
              IsSupersetOf({HasSubstr("AppStateLogger Mismatch match uuids Error a : old : a : None"),
                            HasSubstr("ListenForMatchLoaded Error Orig: a State:a MatchBloc:old")}));
}

TEST_F(Loading, AMatchAgainstTheComputerIsReloadedFromTheFormThatTheHostGave) {
  // The held "old" match makes the first load fail, and the 4 seconds below are longer than the
  // loader waits.
  _matchBloc.PushEvent(
      MatchBloc::LoadNewMatch(std::make_shared<AIMatch>(MatchFields{"old"}, AIMatchDifficulty::One, 0, 0)));
  Command("LOAD_AI_GAME", "a", AIForm("a").ToData());
  _time.Advance(4s);
  ASSERT_EQ(StateOf(_loader), "Error");
  // Messages and errors of the failed load are dropped, so the keys at the end belong to the
  // reload alone.
  TakeSent();
  _time.TakeErrors();

  // The event carries no form, so the loader must have kept the one from the command.
  _loader.PushEvent(Loader::ReloadMatch{});
  _time.Advance(1s);
  EXPECT_EQ(StateOf(_loader), "Loaded");
  EXPECT_EQ(Held()->Uuid, "a");
  EXPECT_THAT(TakeKeys(), ElementsAre("MATCH_LOADED")) << "a host answers GET only for multiplayer matches";
}

TEST_F(Loading, TheAppStateLogFollowsTheBlocsButNotEveryStep) {
  Load();
  // The match is already loaded, so this event leads nowhere; the log records it with None as the
  // next state.
  _loader.PushEvent(Loader::LoadComplete{});
  const auto road = The<AppStateLogger>().Flush();
  for (const char* line : {"BLOC: [MatchLoaderBloc] ShowCasual NotLoaded ▷ Loading", "MLB: ShowMP: Match Fetched",
                           "BLOC: [MatchBloc] LoadNewMatch NoMatch ▷ ActiveMatch",
                           "BLOC: [GameTurnBloc] LoadTurnForNewMatch NoMatch ▷ ClosedTurn",
                           "BLOC: [PublishStatusBloc] MatchUnloaded Published ▷ NoMatch",
                           "BLOC: [MatchLoaderBloc] LoadComplete Loaded ▷ None"}) {
    EXPECT_THAT(road, HasSubstr(line));
  }

  // The flush above emptied the log, so an empty text here shows that playing on wrote nothing to
  // it.
  MoveTo(6);
  EXPECT_EQ(The<AppStateLogger>().Flush(), "");
}

}  // namespace
}  // namespace pelmar
