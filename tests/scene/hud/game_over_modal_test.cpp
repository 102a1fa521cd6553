/*
 * Puts finished matches on the game over card and checks its words, its buttons, its timing and
 * the actions it asks for. Hold sets the match, ShowGameOverAnimation brings the card in, and the
 * buttons leave their mark in actions.Done. The card outlives the step that showed it, so a test
 * that shows several matches has to hide it in between, and to empty actions.Done after comparing
 * it.
 */
#include "scene/animations/hud/show_game_over_animation.h"
#include "scene/hud/game_over/game_over_modal_manager.h"
#include "scene/hud/hud_table.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Status = MultiplayerMatchStatus;
using Mine = PlayerInMatchStatus;

class GameOver : public HudTable {
 protected:
  void ShowFor(const MatchPtr& match) {
    Hud().GameOverManager.Hide();
    stage.Advance(1s);
    Hold(match);
    ShowAgain();
  }

  // Runs a new step without hiding the card first, so it also serves for a card that is already
  // open. The close button must stay shut for 900 ms, and the step must be done 400 ms after that,
  // at 1.3 seconds.
  void ShowAgain() {
    ShowGameOverAnimation step;
    step.Start(Table().ViewRefs, [](GameAnimation&) {});
    for (int tenths = 0; tenths < 9; ++tenths) {
      stage.Advance(100ms);
      EXPECT_FALSE(stage.CanTap("close")) << "closing now would leave the queue waiting, even as it fades in";
    }
    stage.Advance(400ms);
    EXPECT_TRUE(step.Completed());
  }

  // Lists the buttons that can be tapped in a fixed order, with a space after each. The exit
  // button is not among the names, so a card with only that way out gives an empty string.
  std::string Offers() {
    std::string offers;
    for (const char* name : {"rematch", "decline", "play-again"})
      if (stage.CanTap(name)) offers += std::string(name) + " ";
    return offers;
  }
};

TEST_F(GameOver, SaysHowTheGameEndedAndAgainstWhom) {
  const auto ann = [](Status status, Mine mine) { return AgainstAnn(MatchType::Casual, status, mine); };
  // The margin is the gap between the scores, and equal scores count as a defeat: 150 to 150 is
  // lost by 0. A declined match has no status line, which leaves a gap between two commas.
  const std::pair<MatchPtr, std::string> cases[] = {
      {AgainstTheComputer(150, 120), "Victory, You won by 30, Player, Hard Bot"},
      {AgainstTheComputer(150, 150), "Defeat, You lost by 0, Player, Hard Bot"},
      {AgainstTheComputer(100, 155), "Defeat, You lost by 55, Player, Hard Bot"},
      {ann(Status::Ended, Mine::Won), "Victory, You won by 30, Me, Ann"},
      {ann(Status::Quit, Mine::QuitOn), "Victory, Your opponent resigned the game, Me, Ann"},
      {ann(Status::Quit, Mine::Quit), "Defeat, You resigned the game, Me, Ann"},
      {ann(Status::TimeExpired, Mine::TimeExpiredOn), "Victory, Your opponent let the game expire, Me, Ann"},
      {ann(Status::TimeExpired, Mine::TimeExpired), "Defeat, You let the game expire, Me, Ann"},
      {ann(Status::Declined, Mine::Declined), "Defeat, , Me, Ann"}};
  for (const auto& [match, expected] : cases) {
    ShowFor(match);
    std::string said = stage.Read("outcome");
    for (const char* label : {"status", "result-player-name", "result-opponent-name"}) said += ", " + stage.Read(label);
    EXPECT_EQ(said, expected);
  }
}

TEST_F(GameOver, OffersWhatFitsTheMatch) {
  const auto ann = [](MatchType type, bool isMuted = false) {
    return AgainstAnn(type, Status::Ended, Mine::Won, isMuted);
  };
  // Declining a rematch with the computer asks for nothing, whereas with Ann it is an action of
  // its own. With her muted no rematch is offered, and the test leaves by exit.
  const struct {
    MatchPtr Match;
    std::string Offers, Tap;
    std::vector<MatchAction> Done;
  } cases[] = {{AgainstTheComputer(150, 0), "rematch decline ", "rematch", {MatchAction::RematchAI}},
               {AgainstTheComputer(150, 0), "rematch decline ", "decline", {}},
               {ann(MatchType::Casual), "rematch decline ", "rematch", {MatchAction::RematchCasual}},
               {ann(MatchType::Casual), "rematch decline ", "decline", {MatchAction::DeclineRematchCasual}},
               {ann(MatchType::Blitz), "play-again ", "play-again", {MatchAction::PlayAgainBlitz}},
               {ann(MatchType::Casual, true), "", "exit", {MatchAction::ExitGame}}};
  for (const auto& [match, offers, tap, done] : cases) {
    ShowFor(match);
    EXPECT_EQ(Offers(), offers);
    stage.TapControl(tap);
    stage.StepFrames();
    EXPECT_EQ(Offers(), "");
    EXPECT_EQ(std::exchange(actions.Done, {}), done);
  }
}

TEST_F(GameOver, ComesWholeAtItsOwnSize) {
  for (const MatchPtr& match : {AgainstTheComputer(150, 120), AgainstTheComputer(20, 150),
                                AgainstAnn(MatchType::Casual, Status::Ended, Mine::Won, /*isMuted=*/true)}) {
    Hud().GameOverManager.Hide();
    stage.Advance(1s);
    Hold(match);
    ShowGameOverAnimation step;
    step.Start(Table().ViewRefs, [](GameAnimation&) {});
    const SceneObject& card = *stage.Root().Find("outcome")->Parent()->Parent();
    // Taken from the first frame that shows the card; a card that grew into place would differ
    // from it later.
    Option<Vec2> size;
    for (int frame = 1; !step.Completed(); ++frame) {
      stage.StepFrames();
      if (!Inspection::IsVisible(stage, card)) continue;
      const Rect box = Inspection::WindowBox(stage, card);
      if (!size) size = box.Size();
      EXPECT_EQ(box.Size(), *size) << stage.Read("outcome") << " in frame " << frame;
      for (const char* part : {"outcome", "status", "result-player-score", "rematch"}) {
        const SceneObject& inside = *stage.Root().Find(part);
        if (!Inspection::IsVisible(stage, inside)) continue;
        const Rect seen = Inspection::WindowBox(stage, inside), around = box.Expanded(0.5f);
        EXPECT_TRUE(around.Contains(seen.Min()) && around.Contains(seen.Max())) << part << " in frame " << frame;
      }
    }
    // Fails if the card was never seen, as the checks above would then have been skipped.
    EXPECT_TRUE(size.IsSomething());
  }
}

TEST_F(GameOver, ReportsAgainWhenItIsOpenAndTakesOneTapASecond) {
  ShowFor(AgainstTheComputer(150, 120));
  ShowAgain();
  const Rect share = Inspection::ReachableControls(stage).at("share");
  // Three taps at once, of which only the first counts: the second share and the close fall within
  // its second.
  stage.TapControl("share");
  stage.TapControl("share");
  stage.TapControl("close");
  stage.Advance(1s);
  EXPECT_THAT(actions.Done, ElementsAre(MatchAction::ShowShare));
  EXPECT_EQ(actions.ShareRect, (PlatformClientRect{share.X, share.Y, share.Width, share.Height}));

  stage.TapControl("close");
  stage.Advance(500ms);
  EXPECT_EQ(stage.Read("status"), "(hidden)");
}

TEST_F(GameOver, LogsScoresThatTheGameDoesNotBearOutButShowsTheMatchs) {
  // Leaves the match "ai" with no game behind it, so the game's side of the comparison is -1 while
  // the card still shows 150.
  Resolve<GameTurnBloc>().PushEvent(GameTurnBloc::LoadTurnForNewMatch("ai", Nothing));
  ShowFor(AgainstTheComputer(150, 120));
  EXPECT_EQ(stage.Read("result-player-score"), "150");
  const std::vector<std::string> lines = stage.TakeLines();
  EXPECT_THAT(lines, testing::Contains(HasSubstr("150 != -1 Error match:ai step:0")));
  EXPECT_THAT(lines, testing::Contains(HasSubstr("Mismatch opponent score")));
}

}  // namespace
}  // namespace pelmar
