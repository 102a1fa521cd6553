/*
 * Walks through the menus by tapping their controls, and checks what follows: stored choices,
 * sounds, the offer of a saved game, the way back by Escape, opened links and the request for a
 * rating. Most tests share one SoloSession from the first tap to the last, so the order of the
 * taps matters. The rating test launches a Driver of its own for each opening, because it needs a
 * movable clock and a folder that outlives the launch.
 */
#include <gmock/gmock.h>

#include "harness/editions.h"
#include "platform/device/links.h"
#include "platform/device/sound/audio.h"
#include "platform/device/storage/files.h"
#include "play/solo_session.h"
#include "services/settings/pips_switch.h"

namespace pelmar {
namespace {

using testing::ElementsAre;

void TapAll(DriverClient& client, std::initializer_list<const char*> controls) {
  for (const char* control : controls) client.Tap(control);
}

TEST(SoloMenus, EachVariantKeepsItsOwnChoicesAndOnlyAChangeIsHeard) {
  SoloSession session(1);
  auto& client = session.Client();
  // Five taps but four sounds: the second "score-2" chooses what is already chosen, and stays
  // silent.
  TapAll(client, {"fives", "score-2", "score-2", "difficulty-3", "back"});
  EXPECT_THAT(client.TakeSounds(),
              ElementsAre("switch_007", "switch-button", "switch-button", "special-click-sound-6-low"));
  EXPECT_EQ(client.Get("SoloGameMode"), Option<std::string>("Fives"));

  // Only opening the options is heard, so target 1 and difficulty 1 were already chosen in Draw:
  // the choices made in Fives haven't spread.
  TapAll(client, {"draw", "score-1", "difficulty-1"});
  EXPECT_EQ(client.Look().Label("options-title"), "Draw Options");
  EXPECT_THAT(client.TakeSounds(), ElementsAre("switch_007"));

  TapAll(client, {"back", "fives", "start"});
  const Screen table = AwaitMove(client);
  EXPECT_EQ(table.Label("description"), "FIVES to 250");
  EXPECT_EQ(table.Label("opponent-name"), "Elite");
}

// One tap brings the volume to a half at once, while the pips stay colored until the settings are
// left.
TEST(SoloMenus, TheVolumeChangesAtOnceAndThePipsOnLeaving) {
  SoloSession session(1);
  TapAll(session.Client(), {"settings", "volume", "pips-black"});
  EXPECT_NEAR(Audio::Current().ListenerVolume(), 0.5, 0.01);
  EXPECT_TRUE(PipsSwitch::IsColored());
  session.Client().Tap("back");
  EXPECT_FALSE(PipsSwitch::IsColored());
}

// The text "{}" is enough for the offer, since nothing opens it here. "not-now" keeps the game, so
// the question returns on the next visit; after "delete", the third visit leads straight to the
// options.
TEST(SoloMenus, ASavedGameIsOfferedUntilItIsDeleted) {
  SoloSession session(1);
  auto& client = session.Client();
  client.Set("SoloSavedGame", "{}");
  TapAll(client, {"block", "not-now", "back", "block", "delete", "back", "block"});
  EXPECT_TRUE(client.WaitForRest().Offers("start"));
  EXPECT_TRUE(client.Get("SoloSavedGame").IsNothing());
}

TEST(SoloMenus, EscapeClosesWhatLiesOverTheScreenAndThenLeavesIt) {
  SoloSession session(1);
  auto& client = session.Client();
  const auto escape = [&session] { return session.Escape(); };
  EXPECT_TRUE(escape().Offers("fives")) << "the main menu has no way back";
  for (const char* opened : {"rules", "settings", "fives", "multiplayer"}) {
    client.Tap(opened);
    // "rules" is a button of the main menu, so it tells whether that menu is in reach.
    EXPECT_FALSE(client.WaitForRest().Offers("rules")) << opened;
    EXPECT_TRUE(escape().Offers("rules")) << opened;
  }

  client.Set("SoloSavedGame", "{}");
  client.Tap("block");
  client.WaitForControl("not-now");
  EXPECT_TRUE(escape().Offers("start")) << "the question closes, and the options stay";
  client.Tap("start");
  AwaitMove(client);
  EXPECT_TRUE(escape().Offers("confirm-exit"));
  EXPECT_TRUE(escape().Offers("exit")) << "one stays at the table";
  client.Step(60);  // The way out answers once a second.
  escape();
  client.Tap("confirm-exit");
  EXPECT_TRUE(client.WaitForRest().Offers("fives"));
}

// Three of the ten taps open a link. The two to the multiplayer game differ only in af_ad, which
// names the screen they came from.
TEST(SoloMenus, LinksSayWhereThePlayerCameFrom) {
  SoloSession session(1);
  std::vector<std::string> opened;
  const auto listening = Links::Current().OnOpened.Subscribe([&](const std::string& url) { opened.push_back(url); });
  TapAll(session.Client(), {"support", "multiplayer", "get-multiplayer", "close-bridge", "rules", "close-rules"});
  TapAll(session.Client(), {"draw", "start", "exit", "get-multiplayer"});
  EXPECT_THAT(opened, ElementsAre("mailto:support@pelmar.invalid?subject=Pelmar!%20Solo%20Support",
                                  "https://pelmar.invalid/multiplayer?af_ad=MainMenu",
                                  "https://pelmar.invalid/multiplayer?af_ad=ExitGameModal"));
}

/// Opens the game some hours after its first day began, and returns to the main menu once.
bool AsksForARating(const TemporaryFolder& folder, int hours) {
  // Each call is a whole launch: only the folder carries the openings and the first day over to
  // the next, and the clock is moved on by the given hours.
  Driver::Options options{.DataFolder = folder.Path()};
  options.Now += std::chrono::hours(hours);
  Driver driver(Editions().at("solo"), options);
  DriverClient client(driver);
  TapAll(client, {"fives", "back"});
  client.Step(2);
  return std::ranges::any_of(client.TakeConsole(),
                             [](const auto& line) { return line.Text == "STORE REVIEW: launched"; });
}

TEST(RatePrompt, WaitsForTheConfigurationTheDaysAndTheOpenings) {
  // Asked has one letter for each launch, 'y' if it asked. The first case never enables the
  // prompt, so even 48 hours bring nothing. The second is still silent after 23 hours and asks at
  // 25 and 26, so a day must pass by default. The third needs no days but three openings, hence
  // "--y".
  struct Case {
    const char* Config;
    std::vector<int> Hours;
    std::string Asked;
  };
  for (const auto& [config, hours, expected] :
       {Case{R"({"rate_prompt_min_app_opened": 1})", {0, 48}, "--"},
        Case{R"({"rate_prompt_enabled": true, "rate_prompt_min_app_opened": 1})", {0, 23, 25, 26}, "--yy"},
        Case{R"({"rate_prompt_enabled": true, "rate_prompt_min_days": 0, "rate_prompt_min_app_opened": 3})",
             {0, 1, 2},
             "--y"}}) {
    TemporaryFolder folder;
    // Written before the first launch, so that all launches of the case find the same
    // configuration.
    ReplaceFile(folder.Path() / "remote-config.json", config);
    std::string asked;
    for (const int hour : hours) asked += AsksForARating(folder, hour) ? 'y' : '-';
    EXPECT_EQ(asked, expected) << config;
  }
}

}  // namespace
}  // namespace pelmar
