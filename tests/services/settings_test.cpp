/*
 * Takes the game settings from their JSON record to their effects: reading and copying, a push by
 * the host, storing and loading, and the choices of the solo edition. The messenger receives
 * pushes, the cacher loads and stores the record, and GameSettings applies it. Effects are read
 * back from the audio device and from the static PipsSwitch and AudioHaptics.
 */
#include "services/services_fixture.h"
#include "services/settings/game_settings_cacher.h"
#include "services/settings/game_settings_messenger.h"
#include "services/settings/pips_switch.h"
#include "services/settings/solo_game_settings.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

class Settings : public ServicesFixture {
 protected:
  Settings() { messenger.Start(); }

  void Push(const char* data) { HostPushes("CLIENT.GAME_SETTINGS", "DATA", data); }

  int updates = 0;
  // Subscribed before the cacher exists, so that the update made while the fixture is being built
  // is counted too.
  Subscription counting = settings.OnStateUpdated.Subscribe([this](const auto&) { ++updates; });
  // Constructing the cacher is enough to load the stored record, or the defaults, into the
  // settings.
  GameSettingsCacher cacher{settings};
  GameSettingsMessenger messenger{bus, settings, cacher};
};

TEST(GameSettingsState, ReadsAndWritesEveryMemberUnderItsName) {
  const Json json = ParseJson(R"({"pips_type":0,"audio_volume":0.5,"emotes_enabled_globally":false,
      "casual_moves_per_interstitial":2,"nats_leaf_url":"leaf","apiorvik_url":"api","cdn_url":"cdn",
      "emotes_store_url":"store","emotes_rate_limit_count":4,"emotes_rate_limit_time":20,
      "emotes_rate_limit_reset_time":8,"emotes_disabled_message":"off","emotes_rate_limit_message":"wait",
      "haptics_frequency":1,"haptics_level":0.25})");
  // Filled by position, so the values follow the order in which the members are declared. 0.5 and
  // 0.25 are exact in binary, so they survive the way through float and back unchanged.
  const GameSettingsState state{0, 0.5f, false, 2, "leaf", "api", "cdn", "store", 4, 20, 8, "off", "wait", 1, 0.25f};
  EXPECT_EQ(GameSettingsState::FromJson(json), state);
  EXPECT_EQ(state.ToJson(), json);
  // The JSON does not say which environment it belongs to, so the answer is empty rather than
  // false.
  EXPECT_FALSE(state.IsProd().IsSomething());
}

TEST(GameSettingsState, ACopyChangesOnlyWhatItIsAskedTo) {
  auto expected = GameSettingsState::GetDefaultDev();
  // Moved off its default so that a copy which fell back to defaults would be noticed.
  expected.HapticsLevel = 0.5f;
  const auto copy = expected.CopyWith({.AudioVolume = 0.1f});
  expected.AudioVolume = 0.1f;
  EXPECT_EQ(copy, expected);
  EXPECT_FALSE(*copy.IsProd());
  EXPECT_TRUE(*copy.CopyWithProd().IsProd());
  EXPECT_EQ(copy.CopyWithProd().CopyWithDev(), copy);
}

TEST_F(Settings, AFirstStartAppliesTheDefaults) {
  EXPECT_EQ(*settings.State(), GameSettingsState::GetDefaultProd());
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(PipsSwitch::IsColored());
  EXPECT_EQ(AudioHaptics::HapticsLevel(), 0.25f);
}

TEST_F(Settings, APushIsAppliedAndHoldsAtTheNextStart) {
  Push(R"({"pips_type":0,"audio_volume":0.5,"haptics_frequency":7})");
  EXPECT_FALSE(PipsSwitch::IsColored());
  EXPECT_EQ(audio.ListenerVolume(), 0.5f);
  EXPECT_EQ(AudioHaptics::HapticsFrequency(), HapticsFrequency::Default);

  // A second settings object with a cacher of its own plays the next start and reads the same
  // preferences.
  GameSettings next;
  const GameSettingsCacher restarted(next);
  // The unknown frequency 7 is stored as it came, although it is applied as Default.
  EXPECT_EQ(*next.State(), (GameSettingsState{.PipsType = 0, .AudioVolume = 0.5f, .HapticsFrequency = 7}));
  EXPECT_FALSE(preferences.Plain().HasKey("GameSettings"));
}

TEST_F(Settings, ANumberOutOfRangeTakesTheNearestSoundValueAndAWrongTypeChangesNothing) {
  // Limits hold even for numbers far outside the member's type: 1e300 becomes 1, -4 becomes 0 and
  // -1e30 becomes 1.
  Push(R"({"audio_volume":1e300,"emotes_rate_limit_count":-4,"casual_moves_per_interstitial":-1e30})");
  const GameSettingsState expected{.AudioVolume = 1, .InterstitialFrequency = 1, .EmotesRateLimitCount = 0};
  EXPECT_EQ(*settings.State(), expected);
  // A record is taken whole or not at all: the wrong type of cdn_url also discards the valid
  // pips_type, and the stored record stays.
  Push(R"({"pips_type":0,"cdn_url":7})");
  EXPECT_EQ(*settings.State(), expected);
  EXPECT_EQ(cacher.Load(), expected);
}

TEST_F(Settings, ACorruptStoredRecordIsLoggedAndGivesTheDefaults) {
  // The first text is cut off; the other two are valid JSON but not objects. Each load logs
  // exactly one error.
  for (const char* text : {"{", "null", "[]"}) {
    preferences.Protected().SetString("GameSettings", text);
    EXPECT_EQ(cacher.Load(), GameSettingsState::GetDefaultProd());
    EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("Game Settings Load Error")));
  }
}

TEST_F(Settings, SoloChoicesAreAppliedQuietlyAtTheStartAndAnnouncedOnSaving) {
  SoloGameSettings::SetPipsType(0);
  SoloGameSettings::SetHapticsEnabled(false);
  SoloGameSettings::SetSoundVolume(0.25f);
  settings.InitSoloSettings();
  EXPECT_FALSE(PipsSwitch::IsColored());
  EXPECT_EQ(audio.ListenerVolume(), 0.25f);
  EXPECT_EQ(AudioHaptics::HapticsFrequency(), HapticsFrequency::Never);
  // Still the one update from the start: InitSoloSettings applies the choices without announcing
  // them.
  EXPECT_EQ(updates, 1);

  settings.UpdateState(Nothing, 1, true, 1);
  EXPECT_TRUE(PipsSwitch::IsColored());
  EXPECT_EQ(AudioHaptics::HapticsFrequency(), HapticsFrequency::Default);
  EXPECT_EQ(updates, 2);
}

TEST_F(Settings, SoloChoicesAreKeptForEachVariantAndSurviveNonsense) {
  using namespace SoloGameSettings;
  // No mode has been stored yet, and unlike the win score and the difficulty it has no default to
  // fall back on.
  EXPECT_THROW(GetMatchVariant(), ArgumentError);
  SetGameMode(MatchVariant::Block);
  SetWinScore(MatchVariant::Fives, 3);
  // Written past the typed setters. The text "3" still gives Four, as levels count from 0, while
  // 99 is no level and gives Two.
  Set("BlockSoloDifficulty", "3");
  Set("DrawSoloDifficulty", 99);
  Set("SoloSoundVolume", 1e30f);

  EXPECT_EQ(GetMatchVariant(), MatchVariant::Block);
  // The key is the variant's name followed by the setting's.
  EXPECT_EQ(GetInt("FivesSoloWinScore"), 3);
  EXPECT_EQ(GetWinScore(MatchVariant::Fives), MatchWinScoreLevel::High);
  EXPECT_EQ(GetWinScore(MatchVariant::Draw), MatchWinScoreLevel::Medium);
  EXPECT_EQ(GetDifficulty(MatchVariant::Block), AIMatchDifficulty::Four);
  EXPECT_EQ(GetDifficulty(MatchVariant::Draw), AIMatchDifficulty::Two);
  EXPECT_EQ(GetSoundVolume(), 1);
}

}  // namespace
}  // namespace pelmar
