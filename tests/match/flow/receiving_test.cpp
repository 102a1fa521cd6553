/*
 * Feeds host copies into a loaded match, by push and by fetch, and checks which ones change the
 * held match, the table and the blitz clock. Two measures decide whether a copy is news: when it
 * was updated and which step it has reached. The tests also count fetches, timer resets and
 * time-out reports over stretches of virtual time, which shows when polling runs and how often the
 * flow asks the host for something.
 */
#include <algorithm>

#include "core/app/lifecycle_listener.h"
#include "core/notifications/notification_center.h"
#include "match/blocs/turn_timer_bloc.h"
#include "match/flow/match_flow.h"
#include "match/match_extensions.h"
#include "match/repository/server_time.h"

namespace pelmar {
namespace {

using namespace testing;
using MatchStatus = MultiplayerMatchStatus;

class Receiving : public MatchFlow {
 protected:
  // Empties the whole list of sent messages, not just those with this key. Windows that follow
  // each other therefore never count a message twice, but other keys sent in the span are lost.
  long CountWithin(TimeSpan span, const std::string& key) {
    _time.Advance(span);
    return std::ranges::count(TakeKeys(), key);
  }
  long FetchesWithin(TimeSpan span) { return CountWithin(span, "GET"); }
};

TEST_F(Receiving, ACopyIsTakenOnlyWhenItBringsNews) {
  struct Case {
    const char* What;
    Copy Pushed;
    bool IsTaken;
  };
  // The held copy is at step 4, updated at 5. A copy of the same match is taken if it is later, or
  // if the turn, the muting or the status differs, even when its own time is older. An open copy
  // from a step before the table's is left alone, however late it was updated.
  for (const auto& [what, pushed, isTaken] : {
           Case{"the same", {.Updated = 5}, false},
           Case{"another match", {.Uuid = "b", .Updated = 9}, false},
           Case{"only further on", {.Step = 6, .Updated = 5}, false},
           Case{"later", {.Updated = 6}, true},
           Case{"older, but the turn has passed", {.IsMyTurn = false}, true},
           Case{"muted", {.IsMuted = true}, true},
           Case{"from before the last move", {.Step = 2, .IsMyTurn = false, .Updated = 9}, false},
           // The table is built again from it, as the host took none of its moves after that step.
           Case{"over before the last move", {.Step = 2, .Status = MatchStatus::Quit}, true},
       }) {
    Load({.Updated = 5});
    const auto before = Held();
    Push(pushed);
    _time.Advance(300ms);
    EXPECT_EQ(Held() != before, isTaken) << what;
    const bool isRebuilt = pushed.Status != MatchStatus::Open;
    // The table does not go back for an open copy: step 2 leaves it at 4, and step 6 moves it on
    // to 6 even though the held match stays. Only the ended copy takes it back, to 2.
    EXPECT_EQ(_turnBloc.CurrentStep(), isRebuilt ? pushed.Step : std::max(4, pushed.Step)) << what;
    Unload();
  }
}

TEST_F(Receiving, ALateCopyDoesNotUndoTheLocalMoveAndTheReplyIsNotSentBack) {
  Load();
  MoveTo(6);
  _time.Advance(1s);
  // Updated later than the loaded copy, but from before the local move, so it must not give the
  // turn back.
  Push(Copy{.Step = 4, .Updated = 1});
  EXPECT_FALSE(MatchExtensions::IsPlayersTurn(*Held()));

  TakeSent();
  Push(Copy{.Step = 8, .Updated = 2});
  // The echo of the player's own move, arriving after the opponent's reply. It must not pull the
  // match back from step 8 to 6.
  Push(Copy{.Step = 6, .IsMyTurn = false, .Updated = 1});
  _time.Advance(1s);
  EXPECT_TRUE(MatchExtensions::IsPlayersTurn(*Held()));
  EXPECT_EQ(_turnBloc.CurrentStep(), 8);
  EXPECT_THAT(TakeKeys(), IsEmpty());
}

TEST_F(Receiving, OnlyACopyThatIsNoOlderRevivesAnEndedMatch) {
  Load({.Updated = 5, .Status = MatchStatus::Quit});
  Push(Copy{.Updated = 4});
  EXPECT_EQ(StateOf(_matchBloc), "EndedMatch");
  // The limit is inclusive: 4 is older than the held 5 and revives nothing, while an equal 5 does.
  Push(Copy{.Updated = 5});
  EXPECT_EQ(StateOf(_matchBloc), "ActiveMatch");
}

TEST_F(Receiving, ABrokenCopyIsLoggedAndLaterOnesStillArrive) {
  // The opponent has to be to move, or no polling would fetch the broken copies below.
  Load({.IsMyTurn = false});
  const auto before = Held();
  const std::vector<std::pair<const char*, Json>> damage{
      {"/players", Json::object()}, {"/match_data/ges/0/g", "r:x"}, {"/mask", 0x31}, {"/step", 1e12},
      {"/updated", "soon"},         {"/match_data/ges/0/e", ""}};
  for (const auto& [where, value] : damage) {
    // Whole, this copy would be taken, so a held match that stays the same is due to the one
    // damaged field.
    Json form = Copy{.Step = 6, .Updated = 1}.ToJson();
    form[Json::json_pointer(where)] = value;
    Push(form);
    EXPECT_THAT(_time.TakeErrors(), Not(IsEmpty())) << where;
    Serve(form);
    EXPECT_EQ(FetchesWithin(20s), 1);
    EXPECT_THAT(_time.TakeErrors(), Contains(HasSubstr("Polling FetchMatch"))) << where;
    EXPECT_EQ(Held(), before) << where;
  }

  Push(Copy{.Step = 6, .Updated = 1});
  EXPECT_EQ(_turnBloc.CurrentStep(), 6);
}

// A reload loads the copy that the host gave when it was asked. Pushed while that answer is on its way, or while the
// table is cleared for the reload, the opponent's move or resignation is newer, and the table must not lag it.
TEST_F(Receiving, WhatThePlayerHearsWhileHeReloadsOutlivesTheOlderCopyThatTheReloadFetched) {
  struct Case {
    const char* What;
    Copy Pushed;
    const char* State;
  };
  int matches = 0;
  // While the answer is on its way the match from before is held, and during the pause that follows none.
  for (const auto& [pushedAfterMs, held] : {std::pair(20, "ActiveMatch"), std::pair(150, "NoMatch")}) {
    for (auto [what, pushed, state] : {
             Case{"the opponent's move", {.Step = 6, .Updated = 7}, "ActiveMatch"},
             Case{"his resignation", {.IsMyTurn = false, .Updated = 7, .Status = MatchStatus::Quit}, "EndedMatch"},
         }) {
      pushed.Uuid = std::to_string(++matches);
      // This copy, updated at 5, is also what the reload fetches. The one pushed below is updated
      // at 7 and has to win at either moment.
      Load({.Uuid = pushed.Uuid, .IsMyTurn = false, .Updated = 5});
      _loader.PushEvent(MatchLoaderBloc::ReloadMatch{});
      _time.Advance(std::chrono::milliseconds(pushedAfterMs));
      ASSERT_EQ(StateOf(_matchBloc), held);
      Push(pushed);
      _time.Advance(1s);
      ASSERT_EQ(StateOf(_loader), "Loaded");
      EXPECT_EQ(StateOf(_matchBloc), state) << what << " after " << pushedAfterMs << " ms";
      EXPECT_EQ(Held()->Updated, Timestamp(VirtualTime::kStart + 7s)) << what << " after " << pushedAfterMs << " ms";
      EXPECT_EQ(_turnBloc.CurrentStep(), pushed.Step) << what << " after " << pushedAfterMs << " ms";
      Unload();
    }
  }
  EXPECT_THAT(_time.TakeErrors(), IsEmpty());
}

// The host's word that the match is over is its last, and stands where the reload that was on its way fails.
TEST_F(Receiving, AnEndHeardWhileAReloadIsOnItsWayIsLoadedWhenTheReloadFails) {
  Load({.Updated = 5});
  Refuse("GET", TopicMessageExceptionType::NetworkTimeout);
  _loader.PushEvent(MatchLoaderBloc::ReloadMatch{});
  _time.Advance(20ms);
  // Arrives at 20 ms, before the refusal does, so it has to be kept until the reload has failed.
  Push({.IsMyTurn = false, .Updated = 7, .Status = MatchStatus::Quit});
  _time.Advance(1s);

  EXPECT_EQ(StateOf(_loader), "Loaded");
  EXPECT_EQ(StateOf(_matchBloc), "EndedMatch");
  EXPECT_EQ(Held()->Updated, Timestamp(VirtualTime::kStart + 7s));
  EXPECT_THAT(_time.TakeErrors(), Contains(HasSubstr("ReloadMatchUuid")));
}

TEST_F(Receiving, ACopyAtOddsWithItsTurnIsReportedAndStillTaken) {
  Load();
  Json form = Copy{.Step = 6, .Updated = 1}.ToJson();
  // The turn data still says that the local player is to move at step 6, while the form now names
  // the opponent.
  form["active_player_uuid"] = kThem;
  Push(form);
  form["match_data"] = nullptr;
  Push(form);

  EXPECT_EQ(Held()->Step, 6);
  EXPECT_THAT(_time.TakeErrors(),
              ElementsAre(EndsWith("Whose turn mismatch Error Match:False:6:Open:a Game:True:6:False:a CurrentMatch:a"),
                          HasSubstr("GameTurn missing data Error Step: 6 Current: a TMMatch:a")));
}

TEST_F(Receiving, PollingRunsOnlyWhileTheOpponentIsToMove) {
  Load();
  EXPECT_EQ(FetchesWithin(60s), 0);
  MoveTo(6);
  EXPECT_EQ(FetchesWithin(19s), 0);
  Push(Copy{.Step = 6, .IsMyTurn = false, .Updated = 1});
  // The first poll falls between 19 and 21 s after the move. Had the echo started the wait again,
  // this window would be empty.
  EXPECT_EQ(FetchesWithin(2s), 1) << "the echo of the move does not put the first poll off";

  Serve(Copy{.Step = 8, .Updated = 2});
  // The first poll brings step 8 and with it the player's turn, which stops the polling for the
  // rest of the 100 s.
  EXPECT_EQ(FetchesWithin(100s), 1);
  EXPECT_EQ(_turnBloc.CurrentStep(), 8);
}

TEST_F(Receiving, ABlitzMatchIsPolledFasterOnceItsClockHasRunOut) {
  Load({.Type = MatchType::Blitz, .IsMyTurn = false});
  // Two fetches in the time in which a casual match makes one; after the expiry there are four in
  // 13 s.
  EXPECT_EQ(FetchesWithin(21s), 2);
  The<TurnTimerBloc>().PushEvent(TurnTimerBloc::ExpireTimer{});
  EXPECT_EQ(FetchesWithin(13s), 4);
  Unload();
  EXPECT_EQ(FetchesWithin(60s), 0);
}

TEST_F(Receiving, AResumeFetchesUntilOneTrySucceedsAndAtMostFiveTimes) {
  Load();
  Refuse("GET", TopicMessageExceptionType::NotFound);
  The<LifecycleListener>().OnPlatformClientAppResumed();
  _time.Advance(3s);
  // The second resume comes while the first is still trying and adds no tries of its own. The 3 s
  // before it were not emptied, so the five include the fetches made in them.
  The<LifecycleListener>().OnPlatformClientAppResumed();
  EXPECT_EQ(FetchesWithin(30s), 5);

  Serve(Copy{});
  The<LifecycleListener>().OnPlatformClientAppResumed();
  EXPECT_EQ(FetchesWithin(30s), 1);
}

TEST_F(Receiving, OnlyAMatchThatEndedWithoutALastMoveIsAnnounced) {
  int announcements = 0;
  const auto listening = NotificationCenter::Instance().AddListener([&](const Notification&) { ++announcements; },
                                                                    NotificationType::GameQuitOrExpired);
  struct Case {
    const char* What;
    Copy Ended;
    int Announcements;
    int Reports;
  };
  using enum PlayerInMatchStatus;
  constexpr auto kBlitz = MatchType::Blitz;
  // What decides is whether the position in the copy is over, not the status of the match: the
  // first three cases have all Ended, and only the one with a finished game stays silent. A
  // time-out is reported to the host just for a blitz match that ran out on the other player.
  for (const auto& [what, ended, expectedAnnouncements, reports] : {
           Case{"by the last move",
                {.Type = kBlitz, .Step = 6, .Status = MatchStatus::Ended, .MyStatus = Won, .IsGameOver = true},
                0,
                0},
           Case{"by the host, with the game going on",
                {.Type = kBlitz, .Status = MatchStatus::Ended, .MyStatus = Won},
                1,
                0},
           Case{"by the host, at the step of the last move",
                {.Step = 6, .IsMyTurn = false, .Status = MatchStatus::Ended, .MyStatus = Lost},
                1,
                0},
           Case{"by resigning", {.Type = kBlitz, .Status = MatchStatus::Quit, .MyStatus = QuitOn}, 1, 0},
           Case{"by the clock, in a casual match", {.Status = MatchStatus::TimeExpired, .MyStatus = TimeExpired}, 1, 0},
           Case{"by the clock", {.Type = kBlitz, .Status = MatchStatus::TimeExpired, .MyStatus = TimeExpiredOn}, 1, 1},
       }) {
    Load({.Type = ended.Type});
    Push(ended);
    // Read before time moves on, so the announcement has to come within the push itself. The
    // counter goes back to 0, and the check after the next second would catch a second one.
    EXPECT_EQ(std::exchange(announcements, 0), expectedAnnouncements) << what;
    EXPECT_EQ(CountWithin(1s, "BLITZ_TIMEOUT"), reports) << what;
    EXPECT_EQ(announcements, 0) << what << ": announced once";
    Unload();
  }
}

// The tests declared with TEST_F run once and have no parameter, so GetParam may be called only
// from TEST_P.
class BlitzClock : public Receiving, public WithParamInterface<int> {
 protected:
  // Null unless the timer is active, so tests assert it before they read its fields.
  const TurnTimerBloc::TimerActive* Running() {
    return As<TurnTimerBloc::TimerActive>(The<TurnTimerBloc>().CurrentState());
  }
};

TEST_P(BlitzClock, TheTimeLeftIsTheServersWhateverTheDeviceSays) {
  const std::chrono::seconds lead(GetParam());
  Load({.Type = MatchType::Blitz, .Step = 0, .TimeLeft = 30s, .ServerLead = lead});
  ASSERT_TRUE(Running());
  // With a lead of 60 s the expiry is 90 s ahead by the device and 30 s by the server, and 30 is
  // wanted for each lead. The tolerance covers the 300 ms that Load lets pass.
  EXPECT_NEAR(ToSeconds(Running()->ExpireTime - The<ServerTime>().Time()), 30, 0.5);

  // Already a second late by the server. With a lead of 60 s the device would still see 59 s to
  // go.
  Push(Copy{.Type = MatchType::Blitz, .Updated = 1, .TimeLeft = -1s, .ServerLead = lead});
  EXPECT_EQ(StateOf(The<TurnTimerBloc>()), "TimerExpired");
}

INSTANTIATE_TEST_SUITE_P(DeviceErrors, BlitzClock, Values(-60, 0, 60));

TEST_F(BlitzClock, AfterAMoveTheClockIsStaleUntilTheHostTellsTheNewExpiry) {
  Load({.Type = MatchType::Blitz});
  The<TurnTimerBloc>().PushEvent(TurnTimerBloc::ExpireTimer{});
  MoveTo(6);
  _time.Advance(1s);
  ASSERT_TRUE(Running());
  EXPECT_TRUE(Running()->HasStaleExpireTime);
  EXPECT_FALSE(Running()->IsPlayersTurn);

  // The host's copy of the same step carries the new expiry, and that is what clears the stale
  // mark.
  Push(Copy{.Type = MatchType::Blitz, .Step = 6, .IsMyTurn = false, .Updated = 1});
  EXPECT_FALSE(Running()->HasStaleExpireTime);
  Push(Copy{.Type = MatchType::Blitz, .Updated = 2, .Status = MatchStatus::Quit});
  _time.Advance(300ms);
  EXPECT_EQ(StateOf(The<TurnTimerBloc>()), "TimerInactive");
}

TEST_F(BlitzClock, AFreshClockIsAskedForAsTheDealOrThePassAppearsWhereverItComesFrom) {
  Load({.Type = MatchType::Blitz, .Step = 40});
  // The player resigned somewhere else, and the news has not come: the host refuses the deal, whose clock had been
  // asked for as it appeared.
  Refuse("SET", TopicMessageExceptionType::NotPlayersTurn);
  Record(NotificationType::HandDealt, Position(41, true));
  EXPECT_EQ(CountWithin(1s, "RESET_TIMER"), 1) << "the deal";
  EXPECT_EQ(StateOf(_status), "Error");

  Json passed = Copy{.Type = MatchType::Blitz, .Step = 44, .Updated = 1}.ToJson();
  passed["match_data"]["ges"][0]["e"] = "BANN";
  passed["match_data"]["o"] = true;
  // Nothing is recorded locally here; the pass arrives with the push alone and still asks for a
  // fresh clock.
  Push(passed);
  EXPECT_EQ(CountWithin(1s, "RESET_TIMER"), 1) << "the host brought the pass";
}

TEST_F(BlitzClock, EachDealOrPassAsksOnceForAFreshClockInEveryBlitzMatch) {
  Load({.Type = MatchType::Blitz, .Step = 40});
  Record(NotificationType::HandDealt, Position(41, true));
  Record(NotificationType::GoodGuyPlayedBone, Position(42, true));
  Record(NotificationType::BadGuyPassed, Position(43, true));
  // The deal and the pass ask once each, and the played bone does not.
  EXPECT_EQ(CountWithin(1s, "RESET_TIMER"), 2);

  struct Case {
    Copy Next;
    int DealtAt;
    int Resets;
  };
  // Back in the first match, the host has not heard of the deal that was reported before the player left it.
  for (const auto& [next, dealtAt, resets] :
       {Case{{.Uuid = "b", .Type = MatchType::Blitz}, 5, 1},
        Case{{.Uuid = "c", .Type = MatchType::Blitz, .IsMyTurn = false}, 5, 0}, Case{{.Uuid = "d"}, 5, 0},
        Case{{.Uuid = "a", .Type = MatchType::Blitz, .Step = 40}, 41, 0},
        Case{{.Uuid = "b", .Type = MatchType::Blitz, .Step = 6}, 7, 1}}) {
    Unload();
    Load(next);
    Record(NotificationType::HandDealt, Position(dealtAt, true, false, next.Uuid));
    EXPECT_EQ(CountWithin(1s, "RESET_TIMER"), resets) << next.Uuid << " " << dealtAt;
  }
}

}  // namespace
}  // namespace pelmar
