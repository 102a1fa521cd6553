/*
 * Examines the synthesised samples of the sound table, then the AudioHaptics component on a stage.
 * The fixture's subscription lists the sounds played and the motor keeps what was felt, so the
 * tests count entries in both. Most haptics follow after a delay, which is why virtual time is
 * advanced before counting.
 */
#include <set>

#include "services/services_fixture.h"
#include "services/sound/audio_haptics.h"
#include "services/sound/sound_table.h"

namespace pelmar {
namespace {

using enum AudioHapticKey;

class Sounds : public ServicesFixture {
 protected:
  Sounds() {
    settings.UpdateState({});
    // The scene is a member and exists by now, so these frames run with the component in place.
    stage.StepFrames();
  }

  SceneObject& scene = stage.AddScene("App", [](SceneObject& app) { app.Add<AudioHaptics>(); });
};

TEST(SoundTable, EverySoundIsDistinctAudibleShortAndFreeOfClicks) {
  std::set<Samples> seen;
  for (const auto& [name, sound] : SoundTable()) {
    const Samples samples = Synthesise(sound);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_TRUE(highest > 2000 && highest < 16384 && lowest > -16384) << name;
    EXPECT_LT(samples.size(), 2 * kSampleRate) << name;
    // A sound that starts or ends far from zero makes the speaker jump, which is heard as a click.
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 50) << name;
    EXPECT_TRUE(seen.insert(samples).second) << name;
  }
}

TEST_F(Sounds, EveryKeyAndEveryMenuSoundHasASoundOfItsOwn) {
  AudioHaptics::SetHapticsFrequency(HapticsFrequency::Verbose);
  for (int key = 0; key <= 101; ++key) AudioHaptics::Play(AudioHapticKey{key});
  for (const char* name : {"maximize_008", "minimize_008", "maximize_006", "minimize_006", "switch_007", "switch_005",
                           "switch_004", "switch-button", "special-click-sound-6", "special-click-sound-6-low"})
    AudioHaptics::PlayAudio(name);
  stage.Advance(250ms);
  // 102 keys and 10 names give 50 different sounds, so not every call has one to itself.
  EXPECT_EQ(std::set(sounds.begin(), sounds.end()).size(), 50);
  EXPECT_THAT(motor.Felt, testing::SizeIs(40));
  EXPECT_THAT(stage.TakeErrors(), IsEmpty());
}

TEST_F(Sounds, OnlyLiftingABoneIsFeltAtOnceAndAPauseHoldsTheRestBack) {
  AudioHaptics::Play(BoneLift);
  AudioHaptics::Play(BoneToBoard);
  // The delay is over 150 ms and at most 250 ms of scaled time. The paused second adds nothing,
  // and the last 100 ms complete it.
  stage.Advance(150ms);
  stage.Loop().SetTimeScale(0);
  stage.Advance(1s);
  EXPECT_THAT(motor.Felt, testing::SizeIs(1));
  stage.Loop().SetTimeScale(1);
  stage.Advance(100ms);
  EXPECT_THAT(motor.Felt, testing::SizeIs(2));
}

TEST_F(Sounds, TheSettingInForceAfterTheDelayDecidesWhatIsFelt) {
  using enum HapticsFrequency;
  for (auto [setting, felt] : {std::pair{Never, 0}, {TurnOnly, 1}, {Default, 2}, {Verbose, 3}}) {
    motor.Felt.clear();
    for (auto key : {YourTurn, BoneToBoard, Shimmer}) AudioHaptics::Play(key);
    // Set after Play but before the delay is over, so each count belongs to the new setting.
    AudioHaptics::SetHapticsFrequency(setting);
    stage.Advance(250ms);
    EXPECT_THAT(motor.Felt, testing::SizeIs(felt));
  }
  // Four passes of three keys: the haptics setting silences no sound.
  EXPECT_EQ(sounds.size(), 12);
}

TEST_F(Sounds, NothingPlaysOnceTheComponentIsGone) {
  scene.Destroy();
  stage.StepFrames();
  // Play is static and can be called without a component; it must then do nothing.
  AudioHaptics::Play(Thud);
  EXPECT_THAT(sounds, IsEmpty());
}

}  // namespace
}  // namespace pelmar
