/*
 * Plays matches between two driver processes through a TestHost that stands for the app and the
 * server. HostedMatch gives the tests helpers that play on, compare both screens with the host's
 * match and check the results. Seats record what their module sends, and a test can hold back,
 * refuse or replay messages through a seat's interceptors. Each test has to take the errors it
 * provokes, because TearDown expects none to be left.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "match/forms/match_conversion.h"
#include "player/table_check.h"
#include "rules/turns/game_turn_extensions.h"
#include "support/temporary_folder.h"
#include "test_host/test_host.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum MatchType;
using enum MatchVariant;

/// For what needs a certain deal: so many matches without it would mean that it never comes.
constexpr int kMostMatches = 20;

/// The turns that a player has published, as that player saw them.
std::vector<GameTurn> PublishedTurns(const Seat& seat) {
  std::vector<GameTurn> turns;
  for (const TopicMessage& tm : seat.Sent()) {
    // Only these three keys are read as turns; other messages, such as emotes, are skipped before
    // their data is converted.
    if (tm.Key() != "SET" && tm.Key() != "MOVE" && tm.Key() != "COMPLETE") continue;
    turns.push_back(*MatchConversion::GetGameTurn(*tm.GetDataAs<TopicMessageMultiplayerMatch>(), seat.Uuid()));
  }
  return turns;
}

// Looks through everything the seat has sent, earlier matches included, so loops over several
// matches can add up what they find.
bool HasPublished(const Seat& seat, const std::function<bool(const GameEvent&)>& isWanted) {
  return std::ranges::any_of(PublishedTurns(seat),
                             [&](const GameTurn& turn) { return std::ranges::any_of(turn.GameEvents, isWanted); });
}

bool IsPass(const GameEvent& event) { return event.EventKey == "GANN" || event.EventKey == "BANN"; }

// True for the first bone of a round after the first, played by the publisher: the hands then hold
// 13 bones together, one fewer than the 14 dealt.
bool OpensALaterRound(const GameEvent& event) {
  const GameData& state = event.GameData();
  return event.EventKey == "GPNN" && state.Round > 1 &&
         state.GoodGuy.Bones.Count() + state.BadGuy.Bones.Count() == 13 && state.DidGoodGuyStartThisRound;
}

/// Ann and Bob, each with a process and a data folder. A test fails if either logs an error that it has not taken.
class HostedMatch : public testing::Test {
 protected:
  explicit HostedMatch(TimeSpan annsClockError = {}, TimeSpan bobsClockError = {})
      : host({"Ann", annsFolder.Path(), 1, annsClockError}, {"Bob", bobsFolder.Path(), 2, bobsClockError}) {}

  void TearDown() override {
    for (Seat& seat : host.Seats()) {
      EXPECT_THAT(TakeErrors(seat), IsEmpty());
      // Finishing comes after the errors are read, as the client needs a running process.
      EXPECT_EQ(seat.Process().Finish(), 0);
    }
  }

  /// But for the avatars, which a driver cannot download.
  static std::vector<std::string> TakeErrors(Seat& seat) {
    // Taking empties the client's list, so a second call gives what has been logged since.
    auto errors = seat.Client().TakeErrors();
    std::erase_if(errors, testing::Matches(HasSubstr("There is no network")));
    return errors;
  }

  void PlayMoves(std::size_t count) {
    const auto moves = [this] { return ann.Sent("MOVE").size() + bob.Sent("MOVE").size(); };
    // The goal is fixed here, on top of the moves sent so far: with 4 sent and a count of 3, play
    // goes on until there are 7. Both seats count together, and draws do not count, as they are
    // sent as "SET".
    host.PlayUntil("the moves", [&, goal = moves() + count] { return moves() >= goal; });
  }

  Seat& AwaitMove() {
    Seat& seat = host.SeatToMove();
    // The host may know whose turn it is before that player's table has caught up.
    seat.Client().WaitFor("the move", PointerPlayer::IsToMove);
    return seat;
  }

  void ExpectBothShowTheServersState() {
    // Waits for the next turn to be open, so that no move is still on its way when the screens are
    // compared.
    AwaitMove();
    for (Seat& seat : host.Seats()) {
      // The match is converted once for each seat, as "own" and "opponent" swap with the viewer.
      const auto turn = MatchConversion::GetGameTurn(host.Match(), seat.Uuid());
      EXPECT_THAT(Discrepancies(seat.Client().WaitForRest(), *GameTurnExtensions::LatestGameData(turn)), IsEmpty());
    }
  }

  static std::string Result(Seat& seat) {
    return seat.Client()
        .WaitFor("the result", [](const Screen& screen) { return screen.Labels.contains("status"); })
        .Label("status");
  }

  // Needs a match played to its end. With Ann at 35 and Bob at 20, her lead is 15 and she reads
  // "You won by 15", while his is -15 and he reads "You lost by 15".
  void ExpectOppositeResults() {
    const auto players = host.Match().Players;
    for (Seat& seat : host.Seats()) {
      // Ann is the first of the match's players and Bob the second. The tuple holds references
      // into the local copy of the players, which outlives the loop.
      const auto& [own, other] = &seat == &ann ? std::tie(players[0], players[1]) : std::tie(players[1], players[0]);
      const int lead = own.Score - other.Score;
      const Screen screen = seat.Client().WaitForRest();
      const auto turn = MatchConversion::GetGameTurn(host.Match(), seat.Uuid());
      EXPECT_THAT(Discrepancies(screen, *GameTurnExtensions::LatestGameData(turn)), IsEmpty());
      EXPECT_EQ(screen.Label("player-score"), std::to_string(own.Score));
      EXPECT_EQ(screen.Label("opponent-score"), std::to_string(other.Score));
      EXPECT_EQ(screen.Label("status"), (lead > 0 ? "You won by " : "You lost by ") + std::to_string(std::abs(lead)));
      EXPECT_EQ(own.Status, lead > 0 ? PlayerInMatchStatus::Won : PlayerInMatchStatus::Lost);
      // The last acknowledgement has to be for this match, as earlier ones may have left their
      // own.
      EXPECT_EQ(seat.Sent("ACKNOWLEDGE_END").back().MatchUuid(), host.MatchUuid());
    }
  }

  /// Plays a casual match of Draw until a player draws, and keeps that draw from the host. Returns the drawer.
  Seat* HoldTheFirstDraw(Option<TopicMessage>& held) {
    Seat* drawer = nullptr;
    for (Seat& seat : host.Seats()) {
      // Returning true keeps the message from the host. The message is already among the seat's
      // sent ones at this point, so the last published turn is the one in hand.
      seat.InterceptFromModule = [&](const TopicMessage& tm) {
        const bool isDraw =
            !held && tm.Key() == "SET" && PublishedTurns(seat).back().GameEvents.back().EventKey == "GDNN";
        if (isDraw) held = tm, drawer = &seat;
        return isDraw;
      };
    }
    host.StartMatch(Casual, Draw);
    host.PlayUntil("a draw", [&] { return held.IsSomething(); });
    // The interceptors refer to this function's local drawer, so they have to go before it
    // returns.
    for (Seat& seat : host.Seats()) seat.InterceptFromModule = {};
    return drawer;
  }

  TemporaryFolder annsFolder;
  TemporaryFolder bobsFolder;
  TestHost host;
  Seat& ann = host.First();
  Seat& bob = host.Second();
};

class WholeHostedMatch : public HostedMatch, public testing::WithParamInterface<std::tuple<MatchType, MatchVariant>> {};

TEST_P(WholeHostedMatch, EndsWithTheSameScoresAndOppositeResults) {
  host.StartMatch(std::get<MatchType>(GetParam()), std::get<MatchVariant>(GetParam()));
  // Compares the tables in the middle of play too, where a difference could still even out by the
  // end.
  PlayMoves(5);
  ExpectBothShowTheServersState();

  host.PlayToTheEnd();

  EXPECT_EQ(host.Match().Status, MultiplayerMatchStatus::Ended);
  ExpectOppositeResults();
}

// Two types and three variants make six cases; joining both names keeps the test names distinct.
INSTANTIATE_TEST_SUITE_P(Each, WholeHostedMatch,
                         testing::Combine(testing::Values(Casual, Blitz), testing::Values(Fives, Draw, Block)),
                         [](const auto& test) {
                           return ToString(std::get<0>(test.param)) + ToString(std::get<1>(test.param));
                         });

TEST_F(HostedMatch, PlayersPassAndBothOpenLaterRounds) {
  const auto hasSeenItAll = [&] {
    // The three events may come from different matches, so the loop goes on until all have been
    // seen.
    return (HasPublished(ann, IsPass) || HasPublished(bob, IsPass)) && HasPublished(ann, OpensALaterRound) &&
           HasPublished(bob, OpensALaterRound);
  };
  for (int matches = 0; !hasSeenItAll(); ++matches) {
    ASSERT_LT(matches, kMostMatches);
    host.StartMatch(Casual, Block);
    host.PlayToTheEnd();
    ExpectOppositeResults();
    host.LeaveMatch();
  }
}

TEST_F(HostedMatch, TheDealerPlaysTheFirstBoneForAnOpponentWhoHoldsIt) {
  const auto isForTheOpponent = [](const GameEvent& event) { return event.EventKey == "BPNN"; };
  // Bob publishes the event, though the bone belongs to Ann. Whether she holds the needed bone
  // depends on the deal, so matches are begun until it happens.
  for (int matches = 0; !HasPublished(bob, isForTheOpponent); ++matches) {
    ASSERT_LT(matches, kMostMatches);
    host.LeaveMatch();
    host.StartMatch(Casual, Fives);
    host.Wait(2s);
  }

  // Ann has sent no turn, so her missing bone can only have been played from Bob's side.
  EXPECT_THAT(PublishedTurns(ann), IsEmpty());
  ExpectBothShowTheServersState();
  // Seven dealt, less the one played for her.
  EXPECT_EQ(ann.Client().Look().BonesIn("hand").size(), 6);
  PlayMoves(2);
  ExpectBothShowTheServersState();
}

TEST_F(HostedMatch, ADrawnBoneStaysFaceDownUntilTheHostHasAcceptedTheDraw) {
  Option<TopicMessage> held;
  Seat* drawer = HoldTheFirstDraw(held);
  // Taken from the published state after the draw, so it includes the drawn bone.
  const BoneList hand = PublishedTurns(*drawer).back().GameEvents.back().GameData().GoodGuy.Bones;
  const auto faceDown = [&] {
    const Screen screen = drawer->Client().WaitForRest();
    return std::ranges::count_if(hand, [&](Bone bone) { return !screen.Bone(std::string(bone.Key())).IsFaceUp; });
  };

  // Counted with the held draw included, so that an equal count later means nothing more went out.
  const std::size_t sent = drawer->Sent().size();
  host.Wait(2s);
  // Tries to go on while the host's answer is missing; the table has to refuse.
  drawer->Hand().Move();
  host.Wait(2s);
  EXPECT_EQ(faceDown(), 1);
  EXPECT_EQ(drawer->Sent().size(), sent) << "a second draw was taken meanwhile";

  // Now the host gets the held draw and can accept it, which turns the bone over.
  drawer->PassToHost(*held);
  host.Wait(1s);
  EXPECT_EQ(faceDown(), 0);
  ExpectBothShowTheServersState();
}

// The host takes a draw, sent before the drawer left, only once she has come back to its older copy. Its copy of the
// draw reaches her while her table still shows the copy from before, and she draws again at once.
TEST_F(HostedMatch, ADrawThatTheHostTakesAfterTheDrawerCameBackIsShownBeforeSheDrawsAgain) {
  Option<TopicMessage> held;
  Seat* drawer = HoldTheFirstDraw(held);
  const int drawnStep = held->GetDataAs<TopicMessageMultiplayerMatch>()->Step;

  drawer->PassToModule({Topics::kGameUI, "UNLOAD_GAME"});
  host.Wait(1s);
  drawer->Host().Open(host.MatchUuid());
  drawer->Client().WaitFor("the table", PointerPlayer::IsToMove);
  // The host has not seen the draw, so its copy, and the table she came back to, are one step
  // behind.
  ASSERT_EQ(host.Match().Step, drawnStep - 1);

  Option<TopicMessage> copyOfTheDraw;
  // Holds back the host's own push of the draw. An empty reply id tells a push from an answer to a
  // request.
  drawer->InterceptFromHost = [&](const TopicMessage& tm) {
    const bool isTheCopy = !copyOfTheDraw && tm.Key() == "DATA" && tm.ReplyId().empty() &&
                           tm.GetDataAs<TopicMessageMultiplayerMatch>()->Step == drawnStep;
    if (isTheCopy) copyOfTheDraw = tm;
    return isTheCopy;
  };
  // A network failure makes the module send the draw again, this time past the interceptor and on
  // to the host.
  drawer->Refuse(*held, TopicMessageExceptionType::NetworkUnavailable);
  for (int waits = 0; !copyOfTheDraw; ++waits) {
    ASSERT_LT(waits, 10) << "the draw was not sent again";
    host.Wait(1s);
  }
  drawer->InterceptFromHost = {};
  drawer->PassToModule(*copyOfTheDraw);
  // Just two frames, so that she moves while the table is still catching up with the copy.
  drawer->Client().Step(2);
  // Counts the turns so far, which makes it the index of the next one.
  const std::size_t published = PublishedTurns(*drawer).size();
  drawer->Hand().Move();

  PlayMoves(2);
  ExpectBothShowTheServersState();
  const auto turns = PublishedTurns(*drawer);
  ASSERT_GT(turns.size(), published);
  // With the draw at step 5, the older copy is at 4: drawing on that would publish step 5 again,
  // while drawing on the new copy gives a later step.
  EXPECT_GT(GameTurnExtensions::LatestStep(turns[published]), drawnStep) << "she drew on the copy from before";
}

TEST_F(HostedMatch, ResigningEndsTheMatchForBothAndARematchBegins) {
  host.StartMatch(Casual, Fives);
  PlayMoves(3);
  // Kept as a copy, because the rematch replaces the host's match.
  const std::string resigned = host.MatchUuid();

  ann.Client().Tap("menu");
  ann.Client().Tap("resign");

  EXPECT_EQ(Result(ann), "You resigned the game");
  EXPECT_EQ(Result(bob), "Your opponent resigned the game");
  ann.Client().Tap("share");
  host.Wait(2s);
  EXPECT_EQ(ann.Sent("SHOW_SHARE").at(0).Data().AsJson()["message"], "I resigned a game with Bob.");

  // Both have to ask for the rematch before play can go on.
  for (Seat& seat : host.Seats()) seat.Client().Tap("rematch");
  PlayMoves(3);
  EXPECT_NE(ann.Sent("MOVE").back().MatchUuid(), resigned);
  // Both must sit at the same new match, not each at one of their own.
  EXPECT_EQ(ann.Sent("MOVE").back().MatchUuid(), bob.Sent("MOVE").back().MatchUuid());
}

TEST_F(HostedMatch, ARefusedMoveIsTakenBackByReloadingAndPlayGoesOn) {
  host.StartMatch(Casual, Block);
  PlayMoves(3);
  Seat& seat = AwaitMove();
  const int step = host.Match().Step;
  // Answers each move with an error and also keeps it from the host, so the host's step stays
  // where it was.
  seat.InterceptFromModule = [&](const TopicMessage& tm) {
    if (tm.Key() == "MOVE") seat.Refuse(tm, TopicMessageExceptionType::MatchStepOutOfOrder);
    return tm.Key() == "MOVE";
  };

  host.PlayUntil("the reload prompt", [&] { return seat.Client().Look().Offers("reload"); });
  // Takes the two expected errors, which TearDown would otherwise report.
  EXPECT_THAT(TakeErrors(seat), ElementsAre(HasSubstr("MatchPublishStateError"), HasSubstr("MatchStepOutOfOrder")));
  // Must come before the reload, or the next move would be refused as well.
  seat.InterceptFromModule = {};
  seat.Client().Tap("reload");
  host.Wait(1s);

  EXPECT_EQ(host.Match().Step, step);
  ExpectBothShowTheServersState();
  host.PlayToTheEnd();
  ExpectOppositeResults();
}

TEST_F(HostedMatch, PollingKeepsTheMatchGoingWhenNoPushArrives) {
  host.StartMatch(Casual, Block);
  PlayMoves(1);
  // Drops whatever the host sends unasked. Answers carry a reply id and still arrive, so a seat
  // learns of the other's moves by asking.
  for (Seat& seat : host.Seats()) seat.InterceptFromHost = [](const TopicMessage& tm) { return tm.ReplyId().empty(); };

  PlayMoves(3);

  ExpectBothShowTheServersState();
}

TEST_F(HostedMatch, EmotesReachTheOpponentUntilHeMutesThem) {
  const auto isHeard = [&] {
    // Throws away earlier sounds, so that only the emote's remain to be counted.
    bob.Client().TakeSounds();
    ann.Client().Tap("emotes");
    ann.Client().Tap("emote-0");
    host.Wait(3s);
    return bob.Client().TakeSounds();
  };
  host.StartMatch(Blitz, Block);
  AwaitMove();
  host.Wait(2s);
  EXPECT_THAT(isHeard(), testing::SizeIs(1));

  bob.Client().Tap("menu");
  bob.Client().Tap("mute");
  host.Wait(1s);

  EXPECT_THAT(isHeard(), IsEmpty());
  // Ann's second emote was sent as well; it is on Bob's side that it goes unheard.
  EXPECT_EQ(ann.Sent("EMOTE").size(), 2);
  EXPECT_EQ(bob.Client().Look().Label("opponent-name"), "Opponent Muted");
  EXPECT_FALSE(bob.Client().Look().Offers("chat"));
}

/// Ann's clock is a minute fast, and Bob's a minute slow.
class HostedMatchOnWrongClocks : public HostedMatch {
 protected:
  // The two clocks differ by two minutes, far more than the few seconds the test allows.
  HostedMatchOnWrongClocks() : HostedMatch(1min, -1min) {}
};

TEST_F(HostedMatchOnWrongClocks, ABlitzTurnRunsOutByTheServersClock) {
  host.StartMatch(Blitz, Draw);
  PlayMoves(3);
  Seat& idler = AwaitMove();

  // Stops 7 seconds before the turn expires: neither timer may have run out yet, though by Ann's
  // own clock the time is long past.
  host.Wait(host.Match().ExpireTime - UtcNow() - 7s);
  for (Seat& seat : host.Seats()) EXPECT_THAT(TakeErrors(seat), IsEmpty());
  // Now 3 seconds are left, and both timers must have fired. A timer on Bob's own clock would
  // still have about a minute to go.
  host.Wait(4s);
  for (Seat& seat : host.Seats()) EXPECT_THAT(TakeErrors(seat), ElementsAre(HasSubstr("BlitzTimer Expire")));

  EXPECT_EQ(Result(idler), "You let the game expire");
  EXPECT_EQ(Result(host.OpponentOf(idler)), "Your opponent let the game expire");
  for (Seat& seat : host.Seats()) {
    // Both seats report the timeout, the idler as well as the opponent, and each does so once.
    EXPECT_EQ(seat.Sent("BLITZ_TIMEOUT").size(), 1);
    // These come after the timer's errors that were taken above, and have to be taken before
    // TearDown.
    EXPECT_THAT(TakeErrors(seat), testing::Contains(HasSubstr("Blitz timeout")));
  }
}

}  // namespace
}  // namespace pelmar
