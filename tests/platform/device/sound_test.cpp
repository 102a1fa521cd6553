/*
 * Follows sound from computed samples through volume and pause to the SDL device, and checks how
 * haptic clips are scaled or replaced. A fake speaker and a recording motor stand in where only
 * the decisions count. The device test has SDL write its output to a file and looks for the sound
 * there.
 */
#include <algorithm>
#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#include "platform/device/haptics/haptics.h"
#include "platform/device/sound/audio.h"
#include "platform/device/sound/sdl_speaker.h"
#include "platform/device/storage/files.h"
#include "support/other_threads.h"
#include "support/recording_motor.h"
#include "support/temporary_folder.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Sound kChime{0.5f, {{Timbre::Bell, 0, 0.1f, 440}}};

// Notes the volume in force at each `Play`, so one list tells both whether a sound was let through
// and how loud.
struct FakeSpeaker : ISpeaker {
  void Play(const std::string&, const Sound&) override { HeardAt.push_back(Volume); }
  void SetVolume(float volume) override { Volume = volume; }

  float Volume = 1;
  std::vector<float> HeardAt;
};

TEST(Synthesiser, ANoteHasItsPitchAndAPileOfNotesNeverClips) {
  // Ten equal notes start together; their sum must still peak at the sound's own level of 0.5,
  // which is 16383 of 32767.
  const Samples samples = Synthesise({0.5f, std::vector<Note>(10, {Timbre::Bell, 0, 1, 440})});
  int cycles = 0;
  // A step from below zero to zero or above happens once per cycle, so counting these steps
  // measures the pitch.
  for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(cycles, 440, 3);
  EXPECT_NEAR(std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)), 32767 / 2, 1);
}

TEST(Audio, IsHeardAtTheListenersVolumeAndNotWhilePaused) {
  VirtualTime time;
  FakeSpeaker speaker;
  Audio audio(&speaker);
  audio.Define("chime", kChime);
  // Four volumes give two entries: 0.5 is heard as it is, 0 and NaN are not heard, and 1e30 is cut
  // to 1.
  for (float volume : {0.5f, 0.0f, NAN, 1e30f}) {
    audio.SetListenerVolume(volume);
    audio.Play("chime");
  }
  audio.SetListenerPaused(true);
  audio.Play("chime");
  // A sound that was never defined is reported even during a pause.
  audio.Play("gong");
  EXPECT_THAT(speaker.HeardAt, ElementsAre(0.5f, 1));
  EXPECT_EQ(speaker.Volume, 0);
  EXPECT_THAT(time.TakeErrors(), ElementsAre(HasSubstr("gong")));
}

TEST(SdlSpeaker, OpensTheDeviceOnlyForASoundAndGoesOnWithoutOneOrWithoutTheMixer) {
  VirtualTime time;
  TemporaryFolder folder;
  const auto recording = folder.Path() / "heard.raw";
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  // SDL takes its driver from this variable, so an unknown name leaves no device to open, and
  // `Play` must get past that.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSpeaker().Play("chime", kChime);

  // The disk driver writes to the file named above, so the existence of that file tells whether a
  // device was opened.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  {
    SdlSpeaker withoutMixer("libno-such-mixer.so.0");
    withoutMixer.Play("chime", kChime);
    withoutMixer.SetVolume(0.5f);
    // Leaves a device opened by mistake the time to create its file before the check.
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_FALSE(exists(recording));
  SdlSpeaker speaker;
  speaker.SetVolume(0.5f);
  EXPECT_FALSE(exists(recording));
  speaker.Play("chime", kChime);
  // Silence is written as zero bytes, so the first other byte proves that the chime itself came
  // through.
  StepUntil([&] { return ReadFile(recording, 16 << 20).GetOrElse("").find_first_not_of('\0') != std::string::npos; });
}

TEST(Haptics, ScalesAClipAndFallsBackOnAPlainMotor) {
  RecordingMotor motor;
  Haptics haptics(&motor);
  haptics.SetFallbackPreset(HapticPreset::HeavyImpact);
  haptics.SetOutputLevel(0.25f);
  // A motor that plays clips gets 0.5 * 0.25 = 0.125 for the clip's 10 ms; a plain one gets the
  // preset's 80 ms at 0.25, whatever the clip asked for.
  for (bool playsClips : {true, false}) {
    motor.PlaysClips = playsClips;
    haptics.Initialize();
    haptics.Play({0.5f, 10ms});
  }
  haptics.SetOutputLevel(0);
  // At level 0 nothing reaches the motor, so the list below has no third entry.
  haptics.Play({0.5f, 10ms});
  EXPECT_THAT(motor.Felt, ElementsAre(HapticClip{0.125f, 10ms}, HapticClip{0.25f, 80ms}));
}

}  // namespace
}  // namespace pelmar
