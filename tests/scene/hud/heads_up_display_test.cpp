/*
 * Runs the display's animation steps and panels on a test stage and reads back what the player
 * would see. ShowFor holds a match and brings the display in; from there a test lays out a game,
 * refreshes parts, announces scores or raises banners. Callbacks are gathered as text in reports,
 * so one comparison checks both that they came and in what order. Some steps finish inside Start
 * and others need the stage's clock, and which of the two applies is itself under test.
 */
#include "platform/ui/visuals/image.h"
#include "scene/animations/bones/show_boneyard_animation.h"
#include "scene/animations/hud/juicebox_animation.h"
#include "scene/animations/hud/reset_hud_animation.h"
#include "scene/animations/hud/show_hud_animation.h"
#include "scene/animations/pause_animation.h"
#include "scene/hud/banners/locked_round_modal.h"
#include "scene/hud/hud_table.h"
#include "scene/hud/players/player_ui.h"
#include "scene/views/boneyard/boneyard_view.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Flags = ResetHUDAnimation::LayoutFlags;

constexpr const char* kHidden = "(hidden)";

class HeadsUpDisplay : public HudTable {
 protected:
  // The step stays the caller's, which lets a test look at Completed later or cancel it.
  void Start(GameAnimation& step) {
    step.Start(Table().ViewRefs, [](GameAnimation&) {});
  }

  // Takes a temporary, and is meant for steps that complete inside Start: no frame runs before the
  // check.
  void RunAtOnce(GameAnimation&& step) {
    Start(step);
    EXPECT_TRUE(step.Completed());
  }

  void ShowFor(const MatchPtr& match) {
    Hold(match);
    RunAtOnce(ShowHUDAnimation(true));
    stage.Advance(500ms);
  }

  // The callbacks write to reports in turn, so a banner that runs to its end leaves "half-way,
  // finished".
  void Announce(int score, bool isPlayer) {
    Hud().Players.ShowScoringAnimation({.score = score,
                                        .didGoodGuyScore = isPlayer,
                                        .scoringAnimationCompleted = [this] { reports += "finished"; },
                                        .scoringAnimationCompletedHalfWay = [this] { reports += "half-way, "; }});
  }

  std::string Scores() { return stage.Read("player-score") + ":" + stage.Read("opponent-score"); }
  std::string OpponentPicture() { return Hud().Players.OpponentPanel().Object().Find<Image>()->GetSprite().Name(); }

  std::string reports;
};

// Nought until a game is dealt, which is when there is something to count.
TEST_F(HeadsUpDisplay, ShowsTheCountsThatTheVariantHas) {
  // A count that the variant does without is hidden, not nought: Draw has no board count, and
  // Block has neither.
  const struct {
    MatchVariant Variant;
    std::string Description, Board, Boneyard;
  } cases[] = {{MatchVariant::Fives, "FIVES to", "0", "0"},
               {MatchVariant::Draw, "DRAW to", kHidden, "0"},
               {MatchVariant::Block, "BLOCK to", kHidden, kHidden}};
  for (const auto& [variant, description, board, boneyard] : cases) {
    ShowFor(AgainstTheComputer(0, 0, variant));
    EXPECT_THAT(stage.Read("description"), testing::StartsWith(description));
    EXPECT_EQ(stage.Read("board-count"), board);
    EXPECT_EQ(stage.Read("boneyard-count"), boneyard);
    EXPECT_EQ(stage.Read("opponent-name"), "Hard");
  }
}

TEST_F(HeadsUpDisplay, ClearingHidesItAndDropsAPictureThatIsStillOnItsWay) {
  ShowFor(AgainstTheComputer(0, 0));
  // The picture is still loading here. Two seconds would be enough for it to arrive, as the second
  // half shows in 1.5, so the placeholder proves that it was dropped.
  RunAtOnce(ShowHUDAnimation(false));
  stage.Advance(2s);
  EXPECT_EQ(OpponentPicture(), "placeholder");
  for (const char* label : {"description", "opponent-name", "board-count"}) EXPECT_EQ(stage.Read(label), kHidden);

  ShowFor(AgainstTheComputer(0, 0));
  stage.Advance(1s);
  EXPECT_EQ(OpponentPicture(), "ai");
}

TEST_F(HeadsUpDisplay, MarksNobodysTurnUntilAGameIsLaidOut) {
  const auto isMarked = [](const PlayerUI& panel) { return panel.Object().Find("turn-marker")->IsActive(); };
  const auto marked = [&] {
    stage.Advance(500ms);
    return std::pair(isMarked(Hud().Players.PlayerPanel()), isMarked(Hud().Players.OpponentPanel()));
  };
  for (bool isPlayersTurn : {true, false}) {
    ShowFor(AgainstTheComputer(0, 0));
    EXPECT_EQ(marked(), std::pair(false, false));
    Hud().Players.LayoutForGame({.isGoodGuysTurn = isPlayersTurn});
    EXPECT_EQ(marked(), std::pair(isPlayersTurn, !isPlayersTurn));
    RunAtOnce(ShowHUDAnimation(false));
  }
}

TEST_F(HeadsUpDisplay, ARefreshTouchesOnlyWhatItsFlagsName) {
  ShowFor(AgainstTheComputer(0, 0));
  GameData data;
  data.GoodGuy.Score = 45;
  data.BadGuy.Score = 30;
  // XX is not counted, so these three entries give 2.
  GameData::AddBonesToListFromString(data.Boneyard, "64,XX,10");
  RunAtOnce(ResetHUDAnimation(data, Flags::BoneyardCount));
  EXPECT_EQ(Scores() + " " + stage.Read("boneyard-count"), "0:0 2");
  // Player brings both scores up to date, not only the player's own.
  RunAtOnce(ResetHUDAnimation(data, Flags::Player));
  EXPECT_EQ(Scores(), "45:30");
  RunAtOnce(ResetHUDAnimation(Nothing, Flags::All));
  EXPECT_EQ(Scores() + " " + stage.Read("boneyard-count"), "0:0 0") << "with no game, there is nothing to count";
}

TEST_F(HeadsUpDisplay, EveryScoringBannerReportsTwiceAndCountsTheScorerUp) {
  ShowFor(AgainstTheComputer(0, 0));
  // Scores carry over from case to case: 15:0, then 15:5, and the last adds nothing. Nought still
  // gets a banner and both reports.
  const struct {
    int Score;
    bool IsPlayer;
    std::string Banner, Scores;
  } cases[] = {{15, true, "+15", "15:0"}, {5, false, "+5", "15:5"}, {0, true, "No Score", "15:5"}};
  for (const auto& [score, isPlayer, banner, scores] : cases) {
    Announce(score, isPlayer);
    stage.Advance(500ms);
    EXPECT_EQ(stage.Read("scoring-banner"), banner);
    stage.Advance(2s);
    EXPECT_EQ(std::exchange(reports, {}), "half-way, finished");
    EXPECT_EQ(Scores(), scores);
  }
}

TEST_F(HeadsUpDisplay, AScoreStandsBesideWhatItCountsAndGoesWholeToTheScorersScore) {
  ShowFor(AgainstTheComputer(0, 0));
  // Here y grows upward. The room runs from -500 to 500 across and from -800 to 600 in height, so
  // a bone at {0, 450} reaches 594 and leaves 6 above it: the banner has to go elsewhere.
  const Rect room = Rect::FromCenterAndSize({0, -100}, {1000, 1400});
  const auto bone = [](Vec2 centre) { return Rect::FromCenterAndSize(centre, {144, 288}); };
  const auto sideways = [](Vec2 centre) { return Rect::FromCenterAndSize(centre, {288, 144}); };
  // The score counts Bones, while Others merely lie on the table, and the banner has to keep clear
  // of both. In the row with a spinner, Others fill the middle that the plain row leaves free
  // between -212 and 212.
  const struct {
    std::string Counted;
    std::vector<Rect> Bones, Others;
  } cases[] = {
      {"a bone in the middle", {bone({0, 0})}},
      {"a bone at the top of the room", {bone({0, 450})}},
      {"both ends of a row", {sideways({-356, 0}), sideways({356, 0})}},
      {"a row across the top", {bone({-300, 440}), bone({-150, 440}), bone({0, 440}), bone({150, 440})}},
      {"ends at two corners", {bone({-420, 440}), sideways({350, -600})}},
      {"both ends of a row whose spinner stands up",
       {sideways({-356, 0}), sideways({356, 0})},
       {sideways({-178, 0}), bone({0, 0}), sideways({178, 0})}},
      {"an end below a column and a full top row",
       {bone({-420, -290})},
       {sideways({-350, 520}), sideways({-62, 520}), sideways({226, 520}), bone({-420, 300}), bone({-420, 10})}}};
  for (const auto& [counted, bones, others] : cases) {
    Hud().Players.ShowScoringAnimation(
        {.score = 10, .didGoodGuyScore = false, .counted = bones, .uncounted = others, .room = room});
    SceneObject& banner = *stage.Root().Find("scoring-banner")->Parent();
    stage.Advance(400ms);
    const Rect shown = banner.WorldBounds();
    for (const Rect& each : bones) EXPECT_FALSE(shown.Overlaps(each)) << counted;
    for (const Rect& each : others) EXPECT_FALSE(shown.Overlaps(each)) << counted;
    EXPECT_EQ(shown.Intersection(room), shown) << counted;

    Rect last = shown;
    while (Inspection::IsVisible(stage, banner)) {
      // Measured before the frame runs, so last keeps the bounds from the final frame in which the
      // banner was seen.
      last = banner.WorldBounds();
      stage.StepFrames();
    }
    const Rect score = stage.Root().Find("opponent-score")->WorldBounds();
    EXPECT_TRUE(score.Contains(last.Center())) << counted;
    // Landing on the score is not enough: the banner must also have shrunk to under twice its
    // height.
    EXPECT_LT(last.Height, score.Height * 2) << counted;
    stage.Advance(1s);
  }
}

TEST_F(HeadsUpDisplay, AScoreIsNeitherAddedTwiceNorAfterACancel) {
  ShowFor(AgainstTheComputer(0, 0));
  Announce(10, true);
  // The refresh already brings the 10 while the banner is still out, so adding it again at the end
  // would make 20.
  Hud().Players.LayoutForGame({.goodGuyScore = 10});
  stage.Advance(2s);
  EXPECT_EQ(Scores(), "10:0");

  reports.clear();
  Announce(10, true);
  stage.Advance(300ms);
  Hud().Players.CancelScoringAnimation();
  stage.Advance(2s);
  EXPECT_EQ(reports + Scores() + stage.Read("scoring-banner"), "10:0(hidden)");
}

TEST_F(HeadsUpDisplay, BannersDismissThemselvesAndReportUnlessTheyAreCutShort) {
  JuiceboxAnimation cancelled(JuiceboxType::Locked), pass(JuiceboxType::Pass);
  Start(cancelled);
  stage.Advance(300ms);
  cancelled.Cancel();
  stage.Advance(300ms);
  EXPECT_EQ(stage.Read("banner"), kHidden);

  Start(pass);
  Hud().LockedRound.Keep(Hud().LockedRound.AnimationCompleted.Subscribe([&] { reports += "locked"; }));
  Hud().LockedRound.SetWhoScoredName("Ann");
  Hud().LockedRound.Show();
  stage.Advance(500ms);
  EXPECT_EQ(stage.Read("banner") + stage.Read("who-scored"), "Pass!Ann");
  EXPECT_FALSE(pass.Completed());
  stage.Advance(2s);
  EXPECT_EQ(stage.Read("banner") + reports, "(hidden)locked");
  // A cancelled step does not count as completed, though its banner has gone as well.
  EXPECT_TRUE(pass.Completed() && !cancelled.Completed());
}

TEST_F(HeadsUpDisplay, APauseRunsOnGameTimeAndTheBoneyardIsWaitedForOnlyWhenItMoves) {
  PauseAnimation pause(1);
  ShowBoneyardAnimation open(true);
  // The boneyard is shut already, so there is nothing to wait for; the last line of the test does
  // the same with it open.
  RunAtOnce(ShowBoneyardAnimation(false));
  Start(pause);
  Start(open);
  // The stage goes on for two seconds while game time stands still, and neither step may end.
  stage.Loop().SetTimeScale(0);
  stage.Advance(2s);
  EXPECT_FALSE(pause.Completed() || open.Completed());
  stage.Loop().SetTimeScale(1);
  stage.Advance(1100ms);
  EXPECT_TRUE(pause.Completed() && open.Completed());
  RunAtOnce(ShowBoneyardAnimation(true));
}

TEST_F(HeadsUpDisplay, TheReloadPromptCoversTheWayOutUntilItIsAnswered) {
  Hud().Reloader.Keep(Hud().Reloader.OnConfirmReload.Subscribe([&] { reports += "reload"; }));
  Hold(AgainstTheComputer(0, 0));
  int step = 0;
  for (const char* answer : {"reload", "reload-exit"}) {
    // A new number each time, so that the second failure belongs to a publish of its own and
    // brings the prompt back.
    Resolve<PublishStatusBloc>().PushEvent(PublishStatusBloc::PublishStarted(++step));
    Resolve<PublishStatusBloc>().PushEvent(
        PublishStatusBloc::PublishFailed(step, std::make_exception_ptr(TimeoutError())));
    stage.StepFrames(2);
    EXPECT_FALSE(stage.CanTap("exit"));
    stage.TapControl(answer);
    EXPECT_FALSE(stage.CanTap(answer));
  }
  EXPECT_EQ(reports, "reload");
  EXPECT_THAT(actions.Done, ElementsAre(MatchAction::ExitGame));
}

TEST_F(HeadsUpDisplay, TheReloadPromptShowsForAFailedLoadEvenWithTheTableOff) {
  // The prompt has to work without the table, as a match that failed to load may leave none to
  // show.
  Table().Match.SetActive(false);
  auto& loader = Resolve<MatchLoaderBloc>();
  loader.PushEvent(MatchLoaderBloc::ShowCasual("missing"));
  loader.PushEvent(MatchLoaderBloc::LoadFailed(std::make_exception_ptr(TimeoutError()), "missing"));
  stage.StepFrames(2);
  EXPECT_TRUE(stage.CanTap("reload"));
  EXPECT_THAT(actions.Done, IsEmpty());
}

}  // namespace
}  // namespace pelmar
