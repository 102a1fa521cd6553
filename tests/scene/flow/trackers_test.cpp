/*
 * Plays a turn or lets time pass, then checks what the table tells the host and the player: UPDATE
 * requests, end acknowledgements, the turn cue, and the blitz wait for an opponent. Time is
 * counted in frames, kSecond of them to a second. TakeErrors and TakeSounds hand over what has
 * gathered since the last call, so a check covers only the stretch before it.
 */
#include <algorithm>

#include "platform/runtime/json.h"
#include "scene/flow/hosted_table.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Trackers : public HostedTable {
 protected:
  // Passes the turn where the hand is 53,10, and ends the round where it is 53 alone.
  void PlayFiveThree() {
    _client.Drag(PathOf("53", CenterOf("54")));
    Settle();
  }

  // The three flags are the whole request, so comparing with it also checks the ones that must
  // stay false.
  static Json Update(bool nextGame, bool interstitial, bool rateUs) {
    return {{"show_next_game_cell", nextGame}, {"show_interstitial", interstitial}, {"show_rate_us", rateUs}};
  }

  int CuesHeard() { return static_cast<int>(std::ranges::count(_client.TakeSounds(), "your_turn")); }
};

TEST_F(Trackers, TheHostHearsOfACasualTurnOnceItIsPublishedAndPictured) {
  Load({"p:54;o:53,10;a:66,43;y:11"});
  _isHostSlow = true;
  PlayFiveThree();
  EXPECT_THAT(Sent("UPDATE"), IsEmpty());
  _isHostSlow = false;
  Settle();
  EXPECT_THAT(Sent("UPDATE"), ElementsAre(Update(true, false, false)));
}

TEST_F(Trackers, ARoundAgainstTheComputerIsFollowedByAnInterstitial) {
  Load({.Position = "p:54;o:53;a:66,43;y:11", .Type = HostMatch::Computer});
  PlayFiveThree();
  EXPECT_THAT(Sent("UPDATE"), ElementsAre(Update(false, true, false)));
}

TEST_F(Trackers, AWonMatchAsksForARatingAndItsEndIsAcknowledged) {
  // Here g:115 is what turns the end of a round into a won match, and the interstitial gives way
  // to the rating.
  Load({"g:115;p:54;o:53;a:66,43;y:11"});
  PlayFiveThree();
  EXPECT_THAT(Sent("UPDATE"), ElementsAre(Update(false, false, true)));
  EXPECT_THAT(Sent("ACKNOWLEDGE_END"), SizeIs(1));
}

TEST_F(Trackers, ABlitzTurnThatWinsNothingAsksTheHostForNothing) {
  Load({.Position = "p:54;o:53,10;a:66,43;y:11", .Type = HostMatch::Blitz});
  PlayFiveThree();
  EXPECT_THAT(Sent("UPDATE"), IsEmpty());
}

class WonGames : public Trackers, public testing::WithParamInterface<HostMatch::Kind> {};

TEST_P(WonGames, AskOnlyForARatingAndOnlyAHumanOpponentsIsAcknowledged) {
  Load({.Position = "g:115;p:54;o:53;a:66,43;y:11", .Type = GetParam()});
  PlayFiveThree();
  EXPECT_THAT(Sent("UPDATE"), ElementsAre(Update(false, false, true)));
  EXPECT_THAT(Sent("ACKNOWLEDGE_END"), SizeIs(GetParam() == HostMatch::Computer ? 0 : 1));
}

// Test names must differ, and this maps each kind but Blitz to "Computer": a third value needs a
// name of its own.
INSTANTIATE_TEST_SUITE_P(Of, WonGames, testing::Values(HostMatch::Blitz, HostMatch::Computer),
                         [](const auto& info) { return info.param == HostMatch::Blitz ? "Blitz" : "Computer"; });

TEST_F(Trackers, TheCuePlaysOnceWhenAnotherPlayerHandsOverTheTurn) {
  Load({.Position = "p:54;o:53,10;a:66,43;y:11", .IsMyTurn = false});
  const HostMatch myTurn{.Position = "p:54;w:43;o:53,10;a:66;y:11", .Step = 12};
  Push(myTurn);
  _client.Step(kSecond);
  EXPECT_EQ(CuesHeard(), 0);
  // The same copy again must neither restart the wait for the cue nor add a second one. The first
  // copy was followed by a full silent second, so a wait begun anew here would still be silent
  // after a third of one.
  Push(myTurn);
  _client.Step(kSecond / 3);
  EXPECT_EQ(CuesHeard(), 1);
  _client.Step(2 * kSecond);
  EXPECT_EQ(CuesHeard(), 0);
}

TEST_F(Trackers, ABlitzMatchThatNobodyDealsIsReportedAndThenShownAsWaiting) {
  StartLoading({.Type = HostMatch::Blitz, .IsMyTurn = false});
  for (int frame = 0; frame < 11 * kSecond; ++frame) _client.Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Averted Blitz Timeout")));
  // This makes 12.5 seconds in all: the first report has come by 11, the second in the 1.5 that
  // follow.
  _client.Step(3 * kSecond / 2);
  EXPECT_THAT(Sent("BLITZ_TIMEOUT"), SizeIs(1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Show waiting for opponent")));
}

TEST_F(Trackers, TheWaitEndsWithTheFirstTurn) {
  Load({.Type = HostMatch::Blitz, .IsMyTurn = false});
  Push({.Position = "p:54;o:53,10;a:66;y:11", .Type = HostMatch::Blitz});
  // Longer than the 12.5 seconds by which the undealt match above has been reported.
  _client.Step(15 * kSecond);
  EXPECT_THAT(Sent("BLITZ_TIMEOUT"), IsEmpty());
}

// Only a match that ran out of time before anybody dealt timed out with no opponent; one that the opponent declines,
// or the host closes or cancels, did not. Either way the wait is over.
TEST_F(Trackers, AnUndealtBlitzMatchThatEndsStopsTheWaitAndOnlyARunOutOneTimedOut) {
  struct Case {
    int Status;
    HostMatch::Seat Mine, Theirs;
    bool HasTimedOut;
  };
  constexpr int kDeclinedOn = 7, kDeclined = 6, kTimeExpiredOn = 10, kTimeExpired = 5;
  // Seats read mine, then theirs: 7 with 6 is an opponent who declined, 10 with 5 one whose time
  // ran out.
  for (const auto& [status, mine, theirs, hasTimedOut] :
       {Case{3, {kDeclinedOn}, {kDeclined}, false}, Case{9, {}, {}, false}, Case{10, {}, {}, false},
        Case{5, {kTimeExpiredOn}, {kTimeExpired}, true}}) {
    HostMatch match{.Type = HostMatch::Blitz, .IsMyTurn = false, .Uuid = std::to_string(status)};
    Load(match);
    match.Status = status;
    match.Mine = mine;
    match.Theirs = theirs;
    Push(match);
    _client.Step(13 * kSecond);

    const auto errors = TakeErrors();
    const auto said = [&](const char* what) { return testing::Contains(HasSubstr(what)); };
    EXPECT_THAT(errors, testing::Not(said("waiting for opponent"))) << status;
    EXPECT_THAT(errors, testing::Not(said("Averted Blitz Timeout"))) << status;
    if (hasTimedOut) {
      EXPECT_THAT(errors, said("Blitz timed out with no opponent")) << status;
    } else {
      EXPECT_THAT(errors, testing::Not(said("Blitz timed out with no opponent"))) << status;
    }
    Command("UNLOAD_GAME");
    Settle();
  }
}

}  // namespace
}  // namespace pelmar
