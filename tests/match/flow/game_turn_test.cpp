/*
 * Checks how the turn held by the turn bloc grows, which steps it refuses and which turns may
 * replace it, and how GameTurnReplayer makes notifications out of a stored turn. The Turns fixture
 * loads a match, feeds the bloc with Record, MoveTo or Offer, and reads the held turn back as one
 * line of keys and steps, so that content and order are compared together.
 */
#include "core/notifications/notification_center.h"
#include "match/flow/match_flow.h"
#include "match/receiving/game_turn_replayer.h"
#include "rules/game_notification.h"

namespace pelmar {
namespace {

using namespace testing;
using enum NotificationType;

class Turns : public MatchFlow {
 protected:
  /// For example "LGNN4 GPNN5".
  std::string Events() const {
    std::string text;
    const auto turn = _turnBloc.CurrentGameTurn();
    for (const auto& event : turn->GameEvents) text += " " + event.EventKey + std::to_string(event.GameData().Step);
    // Drops the space before the first event. The turn must hold at least one event, since
    // substr(1) throws on an empty text.
    return text.substr(1);
  }

  void Offer(Option<GameTurn> turn) {
    _turnBloc.PushEvent(GameTurnBloc::LoadTurnForCurrentMatch("a", std::move(turn)));
  }
};

// With a single event, the step of the turn is the step given. isOver is part of the position,
// apart from isOpen.
GameTurn TurnEndingAt(int step, bool isOpen, bool isOver = false) {
  return {isOpen, {GameEvent("BPNN", Position(step, false, isOver), "a")}};
}

TEST_F(Turns, EveryTurnButTheFirstBeginsWithTheTableAsTheLastLeftIt) {
  Load({.Step = 0});
  EXPECT_EQ(StateOf(_turnBloc), "EmptyTurn");
  Record(HandDealt, Position(1, true));
  MoveTo(3);
  EXPECT_EQ(Events(), "HDNN1 GPNN2 NTNN3");
  EXPECT_FALSE(_turnBloc.CurrentGameTurn()->IsTurnOpen);

  // The turn closed at step 3, so this step opens a new one, and LGNN3 is put in front of it to
  // carry the table as it stood.
  Record(BadGuyPlayedBone, Position(4, false));
  EXPECT_EQ(Events(), "LGNN3 BPNN4");
  _turnBloc.PushEvent(GameTurnBloc::GameCompleted("a"));
  EXPECT_EQ(StateOf(_turnBloc), "GameOver");
}

TEST_F(Turns, StepsThatDoNotBelongAreRefused) {
  Load();
  Record(GoodGuyPlayedBone, Position(5, true));
  // Three records are refused, each for its own reason: step 5 is already held, "b" is another
  // match, and step 7 comes after the game was completed. Only step 5 joins the LGNN4 from
  // loading.
  Record(GoodGuyScored, Position(5, true));
  Record(GoodGuyScored, Position(6, true, false, "b"));
  _turnBloc.PushEvent(GameTurnBloc::GameCompleted("a"));
  Record(GoodGuyScored, Position(7, true));

  EXPECT_EQ(Events(), "LGNN4 GPNN5");
  EXPECT_THAT(_time.TakeLines(), ElementsAre(HasSubstr("Step Error"), HasSubstr("MatchUuid Mismatch Error a b"),
                                             HasSubstr("Invalid Bloc Transition")));
}

TEST_F(Turns, OnlyATurnWithALaterStepReplacesTheHeldOne) {
  Load({.Step = 0});
  struct Case {
    Option<GameTurn> Offered;
    const char* State;
    int Step;
  };
  // All cases go to the same bloc, so each is judged by what the earlier ones left. With step 5
  // held, another turn at 5 or one at 4 changes nothing, while 6 replaces it. The last turn is
  // marked open, but its position is over, and that wins.
  for (const auto& [offered, state, step] :
       {Case{Nothing, "EmptyTurn", 0}, Case{TurnEndingAt(5, true), "OpenTurn", 5}, Case{Nothing, "OpenTurn", 5},
        Case{TurnEndingAt(5, false), "OpenTurn", 5}, Case{TurnEndingAt(4, false), "OpenTurn", 5},
        Case{TurnEndingAt(6, false), "ClosedTurn", 6}, Case{TurnEndingAt(7, true, true), "GameOver", 7}}) {
    Offer(offered);
    EXPECT_EQ(StateOf(_turnBloc), state);
    EXPECT_EQ(_turnBloc.CurrentStep(), step);
  }
}

TEST(GameTurnReplayer, PostsTheStepsNotYetShownAndThenTheLayout) {
  VirtualTime time;
  std::vector<std::pair<NotificationType, int>> heard;
  Subscriptions listening;
  for (const auto type : {LayoutGame, BadGuyPlayedBone, NewTurn, ShowBonesOnBoardOperation}) {
    listening += NotificationCenter::Instance().AddListener(
        [&](const Notification& note) { heard.emplace_back(note.type, GameDataOf(note)->Step); }, type);
  }
  const GameTurn turn(false, {GameEvent("LGNN", Position(4, false), "a"), GameEvent("BPNN", Position(5, false), "a"),
                              GameEvent("NTNN", Position(6, true), "a")});

  // Both rounds write to the same list. In the first, step 4 has been shown and 5 and 6 are still
  // due; in the second, 6 has been shown, and neither of them is posted again.
  for (const int shown : {4, 6}) {
    const GameTurnReplayer replayer(turn, shown, nullptr);
    replayer.ShowBonesOnBoard();
    replayer.ReplayTurn();
  }
  EXPECT_THAT(heard, ElementsAre(Pair(ShowBonesOnBoardOperation, 5), Pair(BadGuyPlayedBone, 5), Pair(NewTurn, 6),
                                 Pair(LayoutGame, 6)));
}

}  // namespace
}  // namespace pelmar
