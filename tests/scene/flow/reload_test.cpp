/*
 * Ends, refuses or switches a match from the host's side while the player is at the table, and
 * checks whether the reload prompt stands or goes. Refuse makes a kind of request fail, Push sends
 * the host's newer copy, and _isHostSlow holds answers back until it is cleared and Settle runs.
 * The order of those calls decides which of two racing events lands first, so moving one changes
 * what a test covers.
 */
#include "scene/flow/hosted_table.h"

namespace pelmar {
namespace {

using testing::HasSubstr;

// Match and seat statuses are separate scales that share numbers: 2 is kEnded for a match and kWon
// for a seat, 5 is kOverOnTime and kRanOut.
constexpr int kEnded = 2;
constexpr int kQuit = 8;
constexpr int kResigned = 1;
constexpr int kWon = 2;
constexpr int kLost = 3;
constexpr int kQuitOn = 9;
constexpr int kOverOnTime = 5;
constexpr int kRanOut = 5;
constexpr int kRanOutOnHim = 10;
constexpr int kTheMatchIsOver = 403;
constexpr int kNoSuchMatch = 404;

/// A blitz match in which my move passes the turn, and a host that ends it meanwhile.
class ReloadPrompt : public HostedTable {
 protected:
  HostMatch Start(const std::string& uuid) {
    const HostMatch match{.Position = "p:54;e:53;w:42;o:32,10;a:66,33;y:11", .Type = HostMatch::Blitz, .Uuid = uuid};
    Load(match);
    return match;
  }

  // Leaves _isHostSlow set, so the answer to the move stays out until the caller clears it and
  // settles. By default 32 joins 42 by their 2, which fits the position in Start.
  void MoveWhileTheHostIsSlow(const char* bone = "32", const char* onto = "42") {
    _isHostSlow = true;
    _client.Drag(PathOf(bone, CenterOf(onto)));
    Settle();
  }

  void LetTheClockRunOut(HostMatch match) {
    match.Status = kOverOnTime;
    match.Mine = {.Status = kRanOut};
    match.Theirs = {.Status = kRanOutOnHim};
    Push(match);
  }
};

TEST_F(ReloadPrompt, GoesWhenTheClockEndsTheMatchUnderItAndNoLaterFailureBringsItBack) {
  struct Case {
    const char* What;
    bool IsMoveRefusedFirst;
  };
  for (const auto& [what, isMoveRefusedFirst] :
       {Case{"a move refused before the end", true}, Case{"a move refused after the end", false}}) {
    const HostMatch match = Start(what);
    Refuse("MOVE", kTheMatchIsOver);
    MoveWhileTheHostIsSlow();
    // In the first case the refusal lands now and puts the prompt up for the end to take down; in
    // the second it is still held when the end is pushed.
    if (isMoveRefusedFirst) {
      _isHostSlow = false;
      ASSERT_TRUE(Settle().Offers("reload")) << what;
    }
    LetTheClockRunOut(match);
    _isHostSlow = false;

    const Screen screen = Settle();
    EXPECT_FALSE(screen.Offers("reload")) << what;
    EXPECT_EQ(screen.Label("status"), "You let the game expire") << what;
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Blitz timeout"))) << what;
    Command("UNLOAD_GAME");
  }
}

TEST_F(ReloadPrompt, AReloadThatFailsAfterTheClockEndedTheMatchLeavesTheResult) {
  const HostMatch match = Start("a");
  Refuse("MOVE", kTheMatchIsOver);
  MoveWhileTheHostIsSlow();
  _isHostSlow = false;
  ASSERT_TRUE(Settle().Offers("reload"));

  // Slow again before the tap, so that the fetch is still out when the end arrives.
  _isHostSlow = true;
  _client.Tap("reload");
  LetTheClockRunOut(match);
  Settle();
  Refuse("GET", kNoSuchMatch);
  _isHostSlow = false;

  const Screen screen = Settle();
  EXPECT_FALSE(screen.Offers("reload"));
  EXPECT_EQ(screen.Label("status"), "You let the game expire");
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("ReloadMatchUuid")));
}

TEST_F(ReloadPrompt, GoesWhenTheHostSendsTheEndOfAMatchWhoseLastMoveItRefused) {
  // With 53 the only bone in the hand, playing it sends COMPLETE instead of MOVE.
  HostMatch match{"g:115;p:54;o:53;a:66,43;y:11"};
  Load(match);
  // The host ended the match while the last move was on its way, and refused it.
  Refuse("COMPLETE", kTheMatchIsOver);
  MoveWhileTheHostIsSlow("53", "54");
  _isHostSlow = false;
  ASSERT_TRUE(Settle().Offers("reload")) << "the device cannot tell that the host has its move";
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("MatchPublishStateError")));

  match.Status = kEnded;
  match.Mine = {.Status = kWon, .Score = 115};
  match.Theirs = {.Status = kLost, .Score = 0};
  Push(match);

  const Screen screen = Settle();
  EXPECT_FALSE(screen.Offers("reload"));
  EXPECT_EQ(screen.Label("status"), "You won by 115");
  // The pushed copy still has 53 in the hand, so the move made here is undone.
  EXPECT_EQ(screen.Bone("53").Place, "hand") << "the table is the host's";
}

// A casual rematch is a switch to a new match, and its fetch may fail: the end of the old one is no reason to strand
// the player on an empty table.
TEST_F(ReloadPrompt, ComesWithASwitchWhoseFetchFailsWhateverBecameOfTheMatchBefore) {
  for (const bool isEnded : {false, true}) {
    HostMatch match{.Position = "p:54;e:53;w:42;o:32,10;a:66,33;y:11"};
    Load(match);
    if (isEnded) {
      match.Status = kQuit;
      match.Mine = {.Status = kQuitOn};
      match.Theirs = {.Status = kResigned};
      Push(match);
      ASSERT_TRUE(Settle().Offers("rematch"));
    }
    Refuse("GET", kNoSuchMatch);
    Command("SWITCH_CASUAL_GAME", "b");

    const Screen screen = Settle();
    EXPECT_TRUE(screen.Offers("reload")) << isEnded;
    EXPECT_TRUE(screen.Offers("reload-exit")) << isEnded;
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("OnLoadFailed"))) << isEnded;
    Command("UNLOAD_GAME");
    // Lifts the refusal before the next pass loads its match.
    Accept("GET");
  }
}

}  // namespace
}  // namespace pelmar
