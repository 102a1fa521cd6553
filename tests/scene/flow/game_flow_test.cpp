/*
 * Drives the hosted table through the course of a match: deal, turns, replays, menu, result and a
 * change of match. A test describes the host's copy as a HostMatch, loads or pushes it, and lets
 * Settle bring the table to rest. It then reads the Screen, the messages that Sent has kept and
 * the app-state log. Expected errors must be taken within the test, because the fixture's TearDown
 * fails on those that are left.
 */
#include <regex>

#include "platform/runtime/frame_loop.h"
#include "platform/runtime/time.h"
#include "scene/flow/hosted_table.h"

namespace pelmar {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using GameFlow = HostedTable;

// The status of the whole match, for HostMatch::Status.
constexpr int kEnded = 2;
constexpr int kDeclined = 3;
constexpr int kQuit = 8;
constexpr int kAdminClosed = 9;
constexpr int kCancelled = 10;
// The status of one player's seat. The numbers overlap with those of the match: 2 is kWon here and
// kEnded there, and 9 is kQuitOn here and kAdminClosed there.
constexpr int kResigned = 1;
constexpr int kWon = 2;
constexpr int kLost = 3;
constexpr int kQuitOn = 9;

TEST_F(GameFlow, OnlyTheDeviceThatIsToMoveDeals) {
  EXPECT_THAT(Load({.IsMyTurn = false}).BonesIn("hand"), IsEmpty());
  Push({.IsMyTurn = true});
  EXPECT_THAT(Settle().BonesIn("hand"), SizeIs(7));
  // Sent counts from the start of the test, so this one write also shows that the first load wrote
  // nothing.
  EXPECT_THAT(Sent("SET"), SizeIs(1));
}

TEST_F(GameFlow, AMatchThatEndedBeforeItsFirstMoveIsNotDealt) {
  // IsMyTurn is true by default, so the status alone holds the deal back.
  EXPECT_THAT(Load({.Status = kQuit}).BonesIn("hand"), IsEmpty());
  EXPECT_THAT(Sent("SET"), IsEmpty());
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("GameOverModal Mismatch"))) << "no game, so no scores";
}

TEST_F(GameFlow, AnOpenMenuMakesWayForTheResult) {
  // In the coded state p is the spinner, o my hand, a the opponent's hand and y the boneyard; e
  // and w are branches.
  HostMatch match{"p:54;o:53,10;a:66,43;y:11"};
  Load(match);
  _client.Tap("menu");
  match.Status = kQuit;
  Push(match);
  const Screen screen = Settle();
  // Resigning is offered in the menu, so its absence shows that the menu has gone.
  EXPECT_FALSE(screen.Offers("resign"));
  EXPECT_TRUE(screen.Offers("rematch"));
}

TEST_F(GameFlow, EscapeClosesTheMenuAndThenTheResultAndThenLeavesTheTable) {
  HostMatch match{"p:54;o:53,10;a:66,43;y:11"};
  Load(match);
  const auto escape = [this] {
    _driver.GetShell().Stage().Input().PressEscape();
    return Settle();
  };
  _client.Tap("menu");
  // Escape acts on whatever is open at that moment, so the menu must be up before the key is
  // pressed.
  _client.WaitForControl("close-menu");
  EXPECT_TRUE(escape().Offers("menu"));
  match.Status = kQuit;
  Push(match);
  _client.WaitForControl("close");
  EXPECT_FALSE(escape().Offers("rematch"));
  // The second press has closed the result and no more; leaving takes a third.
  EXPECT_THAT(Sent("EXIT_GAME"), IsEmpty());
  escape();
  EXPECT_THAT(Sent("EXIT_GAME"), SizeIs(1));
}

/// A status with which the host ends a match while its game goes on, and the result that the table shows for it.
struct HostsEnd {
  int Status;
  const char* Result;

  friend void PrintTo(const HostsEnd& end, std::ostream* out) { *out << "status " << end.Status; }
};

class HostEndsTheMatch : public HostedTable, public testing::WithParamInterface<HostsEnd> {};

TEST_P(HostEndsTheMatch, WhileItsGameGoesOnAndTheTableShowsTheHostsResultAndNothingMore) {
  HostMatch match{"p:54;o:53,10;a:66,43;y:11"};
  // Makes sure that the bones could be moved before the end, or the check below that none can be
  // would prove nothing.
  ASSERT_TRUE(Load(match).Bone("53").IsTouchable);
  match.Status = GetParam().Status;
  // All cases get these scores, and 65 - 40 = 25 is named only for kEnded. The empty labels of the
  // others thus come from the status and not from a lack of scores.
  match.Mine = {.Status = kLost, .Score = 40};
  match.Theirs = {.Status = kWon, .Score = 65};
  Push(match);

  const Screen screen = Settle();
  EXPECT_TRUE(screen.Offers("rematch"));
  EXPECT_EQ(screen.Label("status"), GetParam().Result);
  for (const char* bone : {"53", "10", "66"}) EXPECT_FALSE(screen.Bone(bone).IsTouchable) << bone;
  EXPECT_THAT(Sent("ACKNOWLEDGE_END"), SizeIs(1));
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("GameOverModal Mismatch")));
}

// Declined, closed by the host's staff or cancelled, a match has no winner to name.
INSTANTIATE_TEST_SUITE_P(Statuses, HostEndsTheMatch,
                         testing::Values(HostsEnd{kEnded, "You lost by 25"}, HostsEnd{kDeclined, ""},
                                         HostsEnd{kAdminClosed, ""}, HostsEnd{kCancelled, ""}),
                         [](const auto& info) { return std::to_string(info.param.Status); });

// The opponent resigned while my move was on its way, and the host refused it: the table goes back to the host's.
TEST_F(GameFlow, AnEndThatTheHostSentBeforeItTookMyMoveIsShownOnTheHostsTable) {
  HostMatch match{"p:54;o:53,10;a:66,43;y:11"};
  Load(match);
  // Must be set before the drag, as the write would otherwise be answered on the next step and the
  // end would come after the refusal.
  _isHostSlow = true;
  Refuse("MOVE", 403);
  _client.Drag(PathOf("53", CenterOf("54")));
  // The table shows the move at once, before the host has answered.
  ASSERT_EQ(Settle().Bone("53").Place, "board");

  match.Status = kQuit;
  match.Mine = {.Status = kQuitOn, .Score = 0};
  match.Theirs = {.Status = kResigned, .Score = 0};
  Push(match);
  // The waiting write is answered on the next step, so its refusal reaches the table after the end
  // that was pushed above.
  _isHostSlow = false;

  const Screen screen = Settle();
  EXPECT_EQ(screen.Label("status"), "Your opponent resigned the game");
  // The host's position still has 53 in my hand, so the refused move has been taken back.
  EXPECT_EQ(screen.Bone("53").Place, "hand");
  EXPECT_FALSE(screen.Offers("reload"));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("MatchRepository TopicMessageException")));
}

/// How the host tells the table of an end that it has already sent.
struct SameEndAgain {
  const char* What;
  HostMatch::Variant Rules;
  bool IsFetched;

  friend void PrintTo(const SameEndAgain& again, std::ostream* out) { *out << again.What; }
};

class TheHostEndsTheMatchOnMyTurn : public HostedTable, public testing::WithParamInterface<SameEndAgain> {};

// The opponent resigns as he hands me a turn in which I can neither play nor draw. The match is over, so I do not pass,
// and each later copy of the same end is old news.
TEST_P(TheHostEndsTheMatchOnMyTurn, AndEveryLaterCopyOfTheEndChangesNothing) {
  const auto [what, rules, isFetched] = GetParam();
  Load({.Position = "p:54;e:53;o:66,55,11;a:10,33;y:", .IsMyTurn = false, .Step = 9, .Rules = rules});
  for (const char* key : {"SET", "MOVE", "COMPLETE"}) Refuse(key, 403);
  // The open ends are 3 (from 53) and 2 (from 42). None of 66, 55 and 11 fits, and y is empty, so
  // a running match would call for a pass here. Updated is set once for all copies, because ToJson
  // would stamp an empty one with the time of each sending and every copy would look like a new
  // change.
  const HostMatch ended{.Position = "p:54;e:53;w:42;o:66,55,11;a:10;y:",
                        .Status = kQuit,
                        .Mine = {.Status = kQuitOn},
                        .Theirs = {.Status = kResigned},
                        .Rules = rules,
                        .Updated = ToIsoText(UtcNow())};
  Push(ended);
  const Screen result = Settle();
  ASSERT_EQ(result.Label("status"), "Your opponent resigned the game");

  for (int again = 1; again <= 3; ++again) {
    if (isFetched) {
      // Push has also stored the copy, so a fetch after the resume gets the same end.
      Command("APP_RESUMED");
    } else {
      Push(ended);
    }
    ASSERT_TRUE(Settle() == result) << again;
  }
  for (const char* key : {"SET", "MOVE", "COMPLETE"}) EXPECT_THAT(Sent(key), IsEmpty()) << key;
  // One from the first load: a later copy must not build the table again.
  EXPECT_THAT(Sent("MATCH_LOADED"), SizeIs(1));
  EXPECT_THAT(Sent("ACKNOWLEDGE_END"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Told, TheHostEndsTheMatchOnMyTurn,
                         testing::Values(SameEndAgain{"pushed", HostMatch::Draw, false},
                                         SameEndAgain{"fetched", HostMatch::Draw, true},
                                         SameEndAgain{"fetched", HostMatch::Block, true}),
                         [](const auto& info) {
                           // Names within a suite must be unique and "fetched" occurs twice, so
                           // the variant is added: fetchedDraw and fetchedBlock.
                           return std::string(info.param.What) +
                                  (info.param.Rules == HostMatch::Block ? "Block" : "Draw");
                         });

TEST_F(GameFlow, TheBlitzIntroIsNotRepeatedWhileTheDealIsAwaited) {
  const HostMatch undealt{.Type = HostMatch::Blitz, .IsMyTurn = false};
  Load(undealt);
  Push(undealt);
  // Settle would wait until a repeated intro was over and so hide it; after this short step it
  // would still be running.
  _client.Step(kSecond / 2);
  EXPECT_FALSE(_client.IsBusy());
}

TEST_F(GameFlow, TheOpponentsTurnIsReplayedAndNotSentBack) {
  Load({.Position = "p:54;o:53,10;a:66,43;y:11", .IsMyTurn = false});
  // The opponent's 43 goes from his hand to the west branch, where it fits the 4 of the spinner.
  Push({.Position = "p:54;w:43;o:53,10;a:66;y:11", .Step = 12});
  const Screen screen = Settle();
  EXPECT_EQ(screen.Bone("43").Place, "board");
  EXPECT_TRUE(screen.Bone("53").IsTouchable);
  EXPECT_THAT(Sent("SET"), IsEmpty());
  EXPECT_THAT(Sent("MOVE"), IsEmpty());
}

TEST_F(GameFlow, TheTableCatchesUpWithMovesThatThePlayerMadeOnAnotherDevice) {
  ASSERT_TRUE(Load({.Position = "p:54;o:10;a:66;y:11,22,53"}).Bone("11").IsVisible);
  // 22 has been drawn and XX marks its empty place. Neither 22 nor 10 fits an open 5 or 4, so the
  // boneyard stays in sight with 11 in it.
  Push({.Position = "p:54;o:22,10;a:66;y:11,XX,53", .Step = 11});
  EXPECT_TRUE(Settle().Bone("11").IsVisible) << "he must still draw";

  // A later round replaces the table. 11 is in its boneyard too, but 20 fits 21, so there is no
  // need to draw and the boneyard is out of sight.
  Push({.Position = "r:2;p:21;o:20;a:33;y:11", .Step = 40});
  const Screen screen = Settle();
  for (const char* bone : {"11", "54", "10", "66"}) EXPECT_FALSE(screen.Bone(bone).IsVisible) << bone;
}

// Against a blocked opponent a turn is a string of plays, each after a pass.
HostMatch PlaysAgainstABlockedOpponent(HostMatch::Kind type) {
  // 43 goes on the 4 of the spinner and 31 on the 3 that it leaves; 66 fits neither the open 5 nor
  // the 3 or the 1. The seven stored steps end at 16, so they are numbered from 10.
  return {.Position = "p:54;w:43,31;o:53,10,22;a:66",
          .Type = type,
          .Step = 16,
          .Turn = {{"LGNN", "p:54;o:53,43,31,10,22;a:66"},
                   {"GPNN", "p:54;w:43;o:53,31,10,22;a:66", false},
                   {"BANN", "p:54;w:43;o:53,31,10,22;a:66"},
                   {"PANN", "p:54;w:43;o:53,31,10,22;a:66"},
                   {"GPNN", "p:54;w:43,31;o:53,10,22;a:66", false},
                   {"BANN", "p:54;w:43,31;o:53,10,22;a:66"},
                   {"PANN", "p:54;w:43,31;o:53,10,22;a:66"}}};
}

// A blitz table that opens on it does not play the plays over before the player may go on: his clock would run down
// while he watched.
TEST_F(GameFlow, ATableThatOpensOnThePlayersOwnTurnGivesHimHisMoveAtOnce) {
  const HostMatch match = PlaysAgainstABlockedOpponent(HostMatch::Blitz);
  const double start = _client.Time();
  StartLoading(match);
  // Three seconds are stepped in any case, so the limit of 4 below leaves the table less than one
  // more to come to rest.
  for (int frame = 0; frame < 3 * kSecond; ++frame) _client.Step();
  const Screen screen = _client.WaitForRest();
  EXPECT_LT(_client.Time() - start, 4) << "seconds that he waited for his own plays";
  for (const char* bone : {"43", "31"}) EXPECT_EQ(screen.Bone(bone).Place, "board") << bone;
  EXPECT_TRUE(screen.Bone("10").IsTouchable);
  EXPECT_THAT(Sent("SET"), IsEmpty());
}

// Elsewhere no clock runs while he watches, and the table plays his turn over step by step.
TEST_F(GameFlow, ATableThatOpensOnThePlayersOwnTurnPlaysItOverWhereNoClockOfHisRuns) {
  struct Case {
    const char* What;
    HostMatch Match;
    std::vector<std::string> Replayed;
  };
  const std::vector<std::string> everyStep{"10", "11", "12", "13", "14", "15", "16"};
  HostMatch resigned = PlaysAgainstABlockedOpponent(HostMatch::Blitz);
  // The match is over, so no clock runs any more and even a blitz turn is played over.
  resigned.Status = kQuit;
  resigned.Mine = {.Status = kQuitOn};
  resigned.Theirs = {.Status = kResigned};
  for (const auto& [what, match, replayed] :
       {Case{"casual", PlaysAgainstABlockedOpponent(HostMatch::Casual), everyStep},
        Case{"computer", PlaysAgainstABlockedOpponent(HostMatch::Computer), everyStep},
        Case{"blitz, resigned by the opponent", resigned, everyStep},
        Case{"blitz", PlaysAgainstABlockedOpponent(HostMatch::Blitz), {"16"}}}) {
    // All cases share the match id "a", so the table is emptied first. The log is then read and
    // thrown away, which leaves only the steps of the coming load in it.
    Command("UNLOAD_GAME");
    _client.Step(kSecond);
    AppStateLog();
    Load(match);
    std::vector<std::string> steps;
    const std::string log = AppStateLog();
    const std::regex played("GTR: play step:(\\d+)");
    for (auto line = std::sregex_iterator(log.begin(), log.end(), played); line != std::sregex_iterator(); ++line)
      steps.push_back((*line)[1]);
    EXPECT_EQ(steps, replayed) << what;
  }
}

// The host's clock runs while a write is on its way: a play that blocks the opponent asks for a fresh clock as his pass
// appears, and not once the host has answered the write that carries it.
TEST_F(GameFlow, AFreshBlitzClockIsAskedForAsThePassAppearsBeforeTheWriteIsAnswered) {
  // The open ends are 3 and 2. 32 on 42 turns the 2 into another 3, which blocks 66 and lets 31
  // follow.
  Load({.Position = "p:54;e:53;w:42;o:32,31;a:66;y:", .Type = HostMatch::Blitz});
  _isHostSlow = true;
  _client.Drag(PathOf("32", CenterOf("42")));
  // The host is still silent here, so a request for the clock that waited for its answer would be
  // missing below.
  _client.Step(kSecond / 4);
  ASSERT_THAT(Sent("SET"), Not(IsEmpty())) << "the pass is written";
  EXPECT_THAT(Sent("RESET_TIMER"), SizeIs(1)) << "while the write is on its way";

  _isHostSlow = false;
  const Screen screen = Settle();
  EXPECT_EQ(screen.Bone("32").Place, "board");
  EXPECT_TRUE(screen.Bone("31").IsTouchable) << "he plays again";
  EXPECT_THAT(Sent("RESET_TIMER"), SizeIs(1)) << "once for the pass";
}

TEST_F(GameFlow, AComputerThatWasToMoveIsPicturedAfterTheStoredTurn) {
  // Of the computer's bones only 43 fits an open 5 or 4, so its move is certain.
  const Screen screen = Load({.Position = "p:54;o:53,10;a:66,43;y:11", .Type = HostMatch::Computer, .IsMyTurn = false});
  EXPECT_EQ(screen.Bone("43").Place, "board");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Whose turn mismatch")));
}

TEST_F(GameFlow, AnOvertakenLoadDoesNotStartTheNextGame) {
  StartLoading({});
  // Long enough for the first load to reach its fetch, which the log must show twice. A single
  // StartGame then means that this load was stopped, not that it had never begun.
  for (int frame = 0; frame < kSecond / 6; ++frame) _client.Step();
  Command("UNLOAD_GAME");
  _client.Step(2);
  Load({.Uuid = "b"});

  const std::string log = AppStateLog();
  EXPECT_THAT(log, testing::ContainsRegex("Post-avatar fetch.*Post-avatar fetch.*GC: StartGame"));
  EXPECT_THAT(log, Not(testing::ContainsRegex("GC: StartGame.*GC: StartGame")));
}

}  // namespace
}  // namespace pelmar
