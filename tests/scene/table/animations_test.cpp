/*
 * Plays the table's animations and checks what they leave behind: where the bones lie, which
 * sounds fired, what the score panels say and how long it took. The single tests mostly lay out a
 * state with Show, play one animation and look midway or at the end. The AtAnyFrame tests take the
 * entries of kScenes and cut them off, pause them or unload the scene under them. Sounds and
 * scores build up during a test, so a test clears the one and compares the other with an earlier
 * reading where that matters.
 */
#include "scene/animations/bones/clear_board_animation.h"
#include "scene/animations/bones/clear_game_animation.h"
#include "scene/animations/bones/deal_game_animation.h"
#include "scene/animations/bones/show_bones_on_board_animation.h"
#include "scene/animations/bones/show_boneyard_animation.h"
#include "scene/animations/hud/juicebox_animation.h"
#include "scene/animations/hud/reset_hud_animation.h"
#include "scene/animations/scoring/locked_round_animation.h"
#include "scene/animations/scoring/pelmar_animation.h"
#include "scene/animations/scoring/player_scored_animation.h"
#include "scene/hud/players/player_ui.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/table/bare_table.h"
#include "scene/views/board/board_view.h"
#include "scene/views/hands/players_hand.h"
#include "scene/views/sorting_layers.h"

namespace pelmar {
namespace {

using enum AudioHapticKey;
using testing::ElementsAre;

/// The frames that the queue takes to start an animation and to see that it is done.
constexpr double kSlack = 0.06;

// The score is written in by hand and not worked out from the board.
GameData Scoring(GameData state, int score) {
  state.MostRecentScore = score;
  return state;
}

GameData Dealt() { return Position("", "66 65 64 63 62 61 60", "55 54 53 52 51 50 44", "43 42"); }
GameData MidRound() { return Scoring(Position("55 52E 53W 65N", "64 21", "44 20", "43 42"), 10); }

class Animations : public BareTable {
 protected:
  bool IsFaceUp(const char* key) const { return View(key).Facing() == BoneView::FacingMode::FaceUp; }
};

TEST_F(Animations, TheDealFillsBothHands) {
  EXPECT_NEAR(Play<DealGameAnimation>(Dealt()), 2.1, kSlack);
  EXPECT_THAT(sounds, ElementsAre(HandDealt));
  EXPECT_TRUE(View("63").IsChildOf(Views().PlayerHand().BonesParent()));
  // 63 is the fourth of seven bones and so lies in the middle of its hand, at x = 0. The same goes
  // for 52 in the other hand.
  EXPECT_THAT(View("63").Position(), IsAbout(Vec2(0, 5)));
  EXPECT_TRUE(View("52").IsChildOf(Views().OpponentHand()));
  EXPECT_THAT(View("52").Position(), IsAbout(Vec2(0, 15)));
  EXPECT_TRUE(IsFaceUp("63"));
  EXPECT_FALSE(IsFaceUp("52"));
}

// 64 is in the player's hand in both states, while 63 is nowhere in MidRound and has to come from
// the stack. Four frames in, 64 still shows the size and place that it had in the strip.
TEST_F(Animations, ABoneThatLiesInTheStripIsDealtFromThereAtItsOwnSize) {
  Show(MidRound());
  const float scale = View("64").Scale();
  const Vec2 place = At("64");
  Queue().Add<DealGameAnimation>(Dealt());
  stage.StepFrames(4);
  EXPECT_EQ(View("64").Scale(), scale);
  EXPECT_THAT(At("64"), IsAbout(place));
  EXPECT_NE(View("63").Scale(), scale) << "from the stack";
}

// 60 and 44 are the last bones of their hands, so 30 frames in they have not been dealt. They must
// already belong to their hands all the same, still face down and on the layer for dragged bones.
TEST_F(Animations, ACancelledDealLeavesTheBonesStillToComeUnderTheirHandsAboveTheTable) {
  Queue().Add<DealGameAnimation>(Dealt());
  stage.StepFrames(30);
  Queue().CancelAll();
  struct Case {
    const char* Key;
    SceneObject& Hand;
  };
  for (const auto& [key, hand] : {Case{"60", Views().PlayerHand().BonesParent()}, Case{"44", Views().OpponentHand()}}) {
    EXPECT_TRUE(View(key).IsChildOf(hand)) << key;
    EXPECT_EQ(View(key).SortingLayer(), SortingLayer::kDraggedBone) << key;
    EXPECT_FALSE(IsFaceUp(key)) << key;
  }
}

TEST_F(Animations, ALayoutTakesTimeAndSoundsOnlyForWhatChangesPlace) {
  struct Case {
    GameData After;
    Flags Parts;
    double Seconds;
    std::vector<AudioHapticKey> Sounds;
  };
  for (const auto& [after, parts, seconds, heard] : {
           Case{MidRound(), Flags::All, 0, {}},
           Case{Position("55 52E 53W 65N 21E", "64", "44 20"), Flags::GoodGuy | Flags::Board, 0.4, {BoneToBoard}},
           Case{Position("55 52E 53W 65N 20E", "64 21", "44"),
                Flags::BadGuy | Flags::Board,
                0.65,
                {BoneToBoardOpponent}},
           Case{Position("", "64 43 21", "44 20", "XX 42"), Flags::GoodGuy | Flags::Boneyard, 0.4, {BoneToHand}},
           Case{Position("", "64 21", "44 43 20", "XX 42"), Flags::BadGuy | Flags::Boneyard, 0.9, {BoneToHandOpponent}},
       }) {
    Show(MidRound());
    // Drops whatever Show fired, so that only the layout under test is heard.
    sounds.clear();
    EXPECT_NEAR(Play<LayoutGameAnimation>(after, parts, true, false), seconds, kSlack) << after.ToString();
    EXPECT_EQ(sounds, heard) << after.ToString();
    // The same layout takes no time again only if the first run has put everything in its place.
    EXPECT_NEAR(Play<LayoutGameAnimation>(after, parts, true, false), 0, kSlack) << "left undone: " << after.ToString();
  }
}

TEST_F(Animations, ABoneTurnsTheShortWay) {
  Show(Position("63", "", ""));
  Queue().Add<LayoutGameAnimation>(Position("", "63", ""), Flags::GoodGuy, true, false);
  stage.StepFrames(13);
  // At 315 the bone is 45 degrees short of a full turn, which counts as 0. It is therefore closing
  // in by way of 360 and not going back through 180.
  EXPECT_NEAR(View("63").Rotation(), 315, 1);
  Drain();
  EXPECT_EQ(View("63").Rotation(), 0);
}

TEST_F(Animations, AStoredBoardFadesInFromTheSpinnerAndIsSweptFromItsEnds) {
  const GameData state = Position("55 52E 21E 10E 53W", "", "");
  Queue().Add<ShowBonesOnBoardAnimation>(state);
  // Ten frames are enough for the spinner to show in full, while 10, the outermost bone to the
  // east, has not begun to appear.
  stage.StepFrames(10);
  EXPECT_EQ(View("55").Alpha(), 1);
  EXPECT_EQ(View("10").Alpha(), 0);
  Drain();
  EXPECT_EQ(View("10").CurrentPlacement().scale, 1);
  EXPECT_EQ(View("10").PipsColor(), 1);

  const Vec2 spinner = At("55"), end = At("10");
  Queue().Add<ClearBoardAnimation>(state);
  // The sweep runs the other way: the end bone is already more than 100 to the right while the
  // spinner has not moved.
  stage.StepFrames(22);
  EXPECT_THAT(At("55"), IsAbout(spinner));
  EXPECT_GT(At("10").x, end.x + 100);
  Drain();
  EXPECT_THAT(At("55"), IsAbout(Views().DefaultBoneParent().WorldPosition()));
}

TEST_F(Animations, AScoreIsAddedOnceAndBeforeTheQueueMovesOn) {
  for (const auto* plays : {"55", "64", "55 52E 53W 65N"}) {
    // Read before Show, so that a layout that added the points too would be caught. The panel is
    // not reset between the boards, so each one starts 10 higher than the last.
    const int before = Views().PlayerUIManager().PlayerPanel().Score();
    const GameData state = Scoring(Position(plays, "", ""), 10);
    Show(state);
    sounds.clear();
    Play<PlayerScoredAnimation>(state, 10, true);
    EXPECT_EQ(Views().PlayerUIManager().PlayerPanel().Score(), before + 10) << plays;
    EXPECT_THAT(sounds, ElementsAre(Score10));
  }
}

TEST_F(Animations, TheLosersHandIsShownHighestFirstInTwoRowsAndGoesToTheDealer) {
  const GameData state = Scoring(Position("", "", "32 66 10 11 20 21 22 30 00"), 25);
  Show(state);
  Queue().Add<PelmarAnimation>(state, true);
  stage.Advance(2500ms);
  EXPECT_TRUE(IsFaceUp("00"));
  // With the highest first, 66 stands left of 32, and 21 is still in the upper row. 20 opens the
  // lower row, straight below 66.
  EXPECT_LT(At("66").x, At("32").x);
  EXPECT_EQ(At("66").y, At("21").y);
  EXPECT_THAT(At("20") - At("66"), IsAbout(Vec2(0, -2 * 179.6f * View("66").Scale())));
  Drain();
  // A double-six set has 28 bones, so none is left in a hand or on the board.
  EXPECT_EQ(Views().DefaultBoneParent().ChildCount(), 28);
  EXPECT_EQ(Views().PlayerUIManager().PlayerPanel().Score(), 25);
}

TEST_F(Animations, ATapHurriesTheReveal) {
  Show(Dealt());
  const double unhurried = Play<PelmarAnimation>(Dealt(), false);
  // Laid out again so that both runs start from the same table; otherwise their times could not be
  // compared.
  Show(Dealt());
  Queue().Add<PelmarAnimation>(Dealt(), false);
  stage.StepFrames();
  stage.TapControl("hurry");
  // One tap uses the control up.
  EXPECT_FALSE(stage.CanTap("hurry"));
  EXPECT_LT(Drain(), unhurried - 0.5);
}

TEST_F(Animations, ALockedRoundNamesTheScorerOnlyWhenThereIsOne) {
  Show(MidRound());
  const double named = Play<LockedRoundAnimation>(MidRound(), false, "Ann");
  Show(MidRound());
  // With a score of 0 nobody has scored, so the name is left out although it is passed, and more
  // than a second falls away.
  EXPECT_LT(Play<LockedRoundAnimation>(Scoring(MidRound(), 0), false, "Ann"), named - 1);
  // The ten points come from the first run alone.
  EXPECT_EQ(Views().PlayerUIManager().OpponentPanel().Score(), 10);
}

TEST_F(Animations, ACalloutForOnePlayerStandsByHisHandAndClearOfTheBoard) {
  // Names the hand whose centre is closer to the point.
  const auto nearest = [this](Vec2 point) -> std::string {
    const float toMine = Distance(point, Views().PlayerHand().Object().WorldBounds().Center());
    const float toTheirs = Distance(point, Views().OpponentHand().WorldBounds().Center());
    return toMine < toTheirs ? "mine" : "theirs";
  };
  // Bones lie on all four sides of the spinner, so the callout has to keep clear of every branch.
  Show(Position("55 52E 53W 65N 20E 61N 30W 54S", "64 21", "44 43"));
  for (const auto& [isGoodGuy, hand] : {std::pair(true, "mine"), std::pair(false, "theirs")}) {
    Queue().Add<JuiceboxAnimation>(JuiceboxType::Pass, isGoodGuy);
    stage.Advance(400ms);
    const Rect banner = stage.Root().Find("banner")->Parent()->WorldBounds();
    EXPECT_EQ(nearest(banner.Center()), hand);
    for (const char* key : {"55", "52", "53", "65", "20", "61", "30", "54"})
      EXPECT_FALSE(banner.Overlaps(View(key).Object().WorldBounds())) << hand << " " << key;
    Drain();
  }
  Queue().Add<JuiceboxAnimation>(JuiceboxType::Locked);
  stage.Advance(400ms);
  EXPECT_THAT(stage.Root().Find("banner")->Parent()->WorldPosition(), IsAbout(Vec2(0, 0))) << "what is for both";
}

/// Every animation that moves anything, each from a table on which it could come.
struct Scene {
  const char* Name;
  // A function and not a state, because kScenes is filled before main runs. Position also sets the
  // board's spinner rule, and this way it does so during the test.
  GameData (*Before)();
  void (*Add)(AnimationQueue&);
};

// GoogleTest finds this function by its name and prints the scene's name in a failure instead of
// its raw bytes.
void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.Name; }

GameData EmptyTable() { return Position("", "", ""); }

// Compared with MidRound, the opponent has played 20 and drawn 43, and the player has drawn 42.
// Board, hands and boneyard thus change in a single layout.
void AddLayout(AnimationQueue& queue) {
  const GameData after = Position("55 52E 53W 65N 20E", "64 42 21", "44 43");
  queue.Add<LayoutGameAnimation>(after, LayoutGameAnimation::LayoutFlags::All, true, false);
}

const Scene kScenes[] = {
    {"Deal", EmptyTable, [](AnimationQueue& queue) { queue.Add<DealGameAnimation>(Dealt()); }},
    {"FadeIn", EmptyTable, [](AnimationQueue& queue) { queue.Add<ShowBonesOnBoardAnimation>(MidRound()); }},
    {"Layout", MidRound, AddLayout},
    {"Boneyard", MidRound, [](AnimationQueue& queue) { queue.Add<ShowBoneyardAnimation>(true); }},
    {"Score", MidRound, [](AnimationQueue& queue) { queue.Add<PlayerScoredAnimation>(MidRound(), 10, true); }},
    {"Banner", MidRound, [](AnimationQueue& queue) { queue.Add<JuiceboxAnimation>(JuiceboxType::Pass); }},
    {"Sweep", MidRound, [](AnimationQueue& queue) { queue.Add<ClearBoardAnimation>(MidRound()); }},
    {"WentOut", MidRound, [](AnimationQueue& queue) { queue.Add<PelmarAnimation>(MidRound(), true); }},
    {"Locked", MidRound, [](AnimationQueue& queue) { queue.Add<LockedRoundAnimation>(MidRound(), true, "Ann"); }},
};

class AtAnyFrame : public BareTable, public testing::WithParamInterface<Scene> {
 protected:
  /// False when the animation is over by then.
  bool RunFor(int frames) {
    // Show waits for the queue to finish, so the animation is added to a settled table and the
    // frames count from its own start.
    Show(GetParam().Before());
    GetParam().Add(Queue());
    stage.StepFrames(frames);
    return Queue().IsBusy();
  }

  void ClearGame() {
    Queue().CancelAll();
    Queue().Add<ClearGameAnimation>();
    // Play waits for the queue to empty, and so for the clearing added above as well as for this
    // reset.
    Play<ResetHUDAnimation>(Nothing, ResetHUDAnimation::LayoutFlags::All);
    // Long enough for whatever was left running to show itself.
    for (int frame = 0; frame < 8; ++frame) stage.Loop().Step(250ms);
  }

  // Items wholly off the canvas are left out, so a difference that nobody could see does not
  // count.
  std::vector<DrawItem> InSight() {
    stage.Compose();
    std::vector<DrawItem> items = stage.Drawing().Items;
    std::erase_if(items, [&](const DrawItem& item) {
      return !item.ToCanvas.Apply(item.Bounds).Overlaps(stage.Canvas().Bounds());
    });
    return items;
  }

  // Covers the bones off the canvas too, which InSight leaves out.
  std::vector<Transform2D> BonePlaces() const {
    std::vector<Transform2D> places;
    for (const BoneView* view : Views().BoneViews().Values()) places.push_back(view->Object().ToWorld());
    return places;
  }
};

// The reference is a table that has been through ClearGame once, so like is compared with like.
// Each round starts the animation afresh and cuts it one frame later than the round before, from
// frame 0 until RunFor finds that it has ended by itself.
TEST_P(AtAnyFrame, ClearingLeavesTheTableBare) {
  ClearGame();
  const auto bare = InSight();
  const auto pile = BonePlaces();
  const auto controls = Inspection::ReachableControls(stage);
  for (int frame = 0; RunFor(frame); ++frame) {
    // Cleared after RunFor, so that a sound heard from here on comes from the clearing or from
    // something that the cancelled animation left running.
    sounds.clear();
    ClearGame();
    ASSERT_TRUE(InSight() == bare) << frame;
    ASSERT_TRUE(BonePlaces() == pile) << frame;
    ASSERT_TRUE(Inspection::ReachableControls(stage) == controls) << frame;
    ASSERT_EQ(Views().PlayerUIManager().PlayerPanel().Score(), 0) << frame;
    ASSERT_THAT(sounds, testing::IsEmpty()) << frame;
  }
}

// The first run goes through unpaused and gives the places and sounds to expect. The second is
// stopped after every single frame and has to arrive at the same ones.
TEST_P(AtAnyFrame, APauseChangesNothing) {
  RunFor(0);
  Drain();
  const auto unpaused = BonePlaces();
  const auto heard = std::exchange(sounds, {});
  ClearGame();
  RunFor(0);
  // The limit of 600 frames keeps an animation that never ends from hanging the test.
  for (int frame = 0; Queue().IsBusy() && frame < 600; ++frame) {
    stage.StepFrames();
    const auto places = BonePlaces();
    // Three frames pass with the scale at 0 and may not move a bone. The scale is restored before
    // the check, so the next round begins at normal speed.
    stage.Loop().SetTimeScale(0);
    stage.StepFrames(3);
    stage.Loop().SetTimeScale(1);
    ASSERT_TRUE(BonePlaces() == places) << frame;
  }
  EXPECT_TRUE(BonePlaces() == unpaused);
  EXPECT_EQ(sounds, heard);
}

TEST_P(AtAnyFrame, TheSceneCanBeUnloadedMidway) {
  RunFor(12);
  // This takes the views and the queue along, so Views() and Queue() must not be used afterwards.
  // TearDown needs only the stage, and finds any error raised during the three seconds that
  // follow.
  stage.ActiveScene().Destroy();
  stage.Advance(3s);
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Of, AtAnyFrame, testing::ValuesIn(kScenes), [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace pelmar
