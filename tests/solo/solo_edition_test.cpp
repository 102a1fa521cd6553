/*
 * Runs the whole solo edition through a driver, with its data in a temporary folder. The tests act
 * as the player, by taps and waits on the client, or fetch a service from the running game and
 * call it directly. Results are read from the screen and the console.
 */
#include "solo/solo_edition.h"

#include <gmock/gmock.h>

#include "core/records/ai_match.h"
#include "harness/driver.h"
#include "match/actions/i_match_actions.h"
#include "match/i_avatar_service.h"
#include "platform/device/storage/database.h"
#include "player/driver_client.h"
#include "solo/solo_app_lifetime_scope.h"
#include "solo/solo_game_lifetime_scope.h"
#include "solo/solo_game_manager.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class SoloEdition : public testing::Test {
 protected:
  // Choosing the mode before stepping brings up a Draw game, which Service relies on. The lines of
  // the start are thrown away so that tests see only their own.
  SoloEdition() {
    _client.Set("SoloGameMode", "Draw");
    _client.Step(2);
    _client.TakeConsole();
  }

  template <class T>
  T& Service() {
    // The result of Find is used unchecked, so a game scene has to be on the stage.
    return _driver.GetShell().Stage().Root().Find<SoloGameLifetimeScope>()->Services().Resolve<T>();
  }

  std::vector<std::string> Tracked() {
    // Waiting first lets events still under way reach the console. Taking the lines empties it, so
    // each call returns new events only.
    _client.WaitForRest();
    std::vector<std::string> events;
    for (const ConsoleLine& line : _client.TakeConsole())
      if (line.Text.starts_with("ANALYTICS")) events.push_back(line.Text);
    return events;
  }

  // The trigger becomes part of the database file, so it also stops inserts made by the running
  // app. Rows written earlier can still be read.
  void FillTheDisk() {
    Database::Open(_folder.Path() / PreferencesFile::kFileName,
                   "CREATE TRIGGER full BEFORE INSERT ON plain BEGIN SELECT RAISE(FAIL, 'the disk is full'); END");
  }

  // The driver works in this folder and the client uses the driver. Destruction goes the other way
  // round, so the folder goes last.
  TemporaryFolder _folder;
  Driver _driver{StartSoloEdition, {_folder.Path()}};
  DriverClient _client{_driver};
};

TEST_F(SoloEdition, TracksHowEachGameBegan) {
  Service<SoloGameManager>().ContinueGame();
  EXPECT_THAT(Tracked(), ElementsAre(EndsWith("solo_game_continue")));
  Service<SoloGameManager>().StartGame();
  // Only the mode was set, so 120 and Medium are defaults.
  EXPECT_THAT(Tracked(), ElementsAre(EndsWith("match_variant=Draw match_win_score=120 match_difficulty=Medium")));
  Service<SoloGameManager>().Rematch();
  EXPECT_THAT(Tracked(), ElementsAre(EndsWith("match_detail=Rematch")));
}

TEST_F(SoloEdition, TakesOneActionASecond) {
  auto& actions = Service<IMatchActions>();
  actions.DoAction(MatchAction::RematchAI);
  _client.Step(50);
  // Refused, as 50 steps are less than a second. It must not restart the wait either: the last try
  // comes 80 steps after the first action but only 30 after this one.
  actions.DoAction(MatchAction::ExitGame);
  _client.Step(30);
  EXPECT_TRUE(_client.Look().Offers("exit"));
  actions.DoAction(MatchAction::ExitGame);
  _client.WaitForControl("fives");
}

TEST_F(SoloEdition, ShowsTheComputerOfTheChosenDifficulty) {
  const MatchPtr hard =
      std::make_shared<AIMatch>(MatchVariant::Block, MatchWinScoreLevel::Low, AIMatchDifficulty::Three);
  EXPECT_EQ(Service<IAvatarService>().FetchOpponentSprite(hard).Result().Name(), "avatars/ai_level_three");
  // With no match there is no difficulty to go by, hence the placeholder.
  EXPECT_EQ(Service<IAvatarService>().FetchOpponentSprite(Nothing).Result().Name(), "avatars/placeholder");
}

TEST_F(SoloEdition, ASaveThatFailsIsShownAndThePlayerCanStillLeave) {
  FillTheDisk();
  Service<SoloGameManager>().StartGame();
  // The failed save brings up this control, and "fives" belongs to the menu it leads back to.
  _client.Tap("reload-exit");
  _client.WaitForControl("fives");
  EXPECT_THAT(_client.TakeErrors(), Contains(HasSubstr("the disk is full")));
}

TEST_F(SoloEdition, ReloadingAfterAFailedSaveBringsBackTheSavedGame) {
  Service<SoloGameManager>().StartGame();
  _client.WaitForControl("exit");
  // The hand is noted once everything has come to rest, and before the disk fills, so it is the
  // hand that was saved.
  _client.WaitForRest();
  const auto saved = _client.Look().BonesIn("hand");

  FillTheDisk();
  Service<SoloGameManager>().Rematch();
  _client.WaitForControl("reload");
  _client.WaitForRest();
  // Were both hands the same, the last wait would succeed without any reload.
  ASSERT_NE(_client.Look().BonesIn("hand"), saved);

  _client.Tap("reload");
  _client.WaitFor("the saved hand", [&](const Screen& screen) { return screen.BonesIn("hand") == saved; });
}

TEST_F(SoloEdition, RefusesASecondAppScope) {
  Shell& shell = _driver.GetShell();
  // The driver's own app scope is still alive, so this one is the second.
  shell.Stage().AddScene("Twin", [&](SceneObject& scene) { scene.Add<SoloAppLifetimeScope>(shell.Devices()); });
  _client.Step(0);
  EXPECT_THAT(_client.TakeErrors(), Contains(HasSubstr("More than one AppLifetimeScope")));
}

}  // namespace
}  // namespace pelmar
