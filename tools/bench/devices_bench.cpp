/*
 * Times device work: starting the devices and defining their sounds, saving a game to preferences,
 * synthesising two sounds, and decoding and shrinking an avatar of the longest allowed side.
 * Folders, saved text and pictures are prepared before the timed loops.
 */
#include <benchmark/benchmark.h>

#include "platform/device/devices.h"
#include "platform/device/graphics/picture_codec.h"
#include "platform/runtime/random.h"
#include "services/avatars/avatar_limits.h"
#include "services/sound/sound_table.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

void StartDevices(benchmark::State& state) {
  const TemporaryFolder folder;
  for (auto _ : state) {
    const Devices devices(DataFolder(folder.Path()), Devices::Kind::Real);
    // The table is built anew on each pass, so its cost is part of the start-up time.
    for (auto& [name, sound] : SoundTable()) Audio::Current().Define(name, std::move(sound));
  }
}
BENCHMARK(StartDevices)->Unit(benchmark::kMicrosecond);

void WriteSavedGame(benchmark::State& state) {
  const TemporaryFolder folder;
  PreferencesFile file{DataFolder(folder.Path())};
  const std::string game(4096, 'x');
  // The growing step makes each text differ from the last, so no write repeats a value already
  // stored.
  for (int step = 0; auto _ : state) file.Plain().SetString("game", game + std::to_string(++step));
}
BENCHMARK(WriteSavedGame)->Unit(benchmark::kMicrosecond);

void MakeSound(benchmark::State& state, const char* name) {
  const Sound sound = SoundTable().at(name);
  for (auto _ : state) benchmark::DoNotOptimize(Synthesise(sound));
}
BENCHMARK_CAPTURE(MakeSound, Click, "bone_to_board")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeSound, Fanfare, "victory_fanfare")->Unit(benchmark::kMillisecond);

void ReadLargestAvatar(benchmark::State& state) {
  constexpr int kSide = AvatarLimits::kLongestSide;
  Picture grain(kSide, kSide, {.A = 255});
  Random random(1);
  // Noise compresses badly, which keeps the PNG large and its decoding slow. The fixed seed gives
  // the same picture on each run.
  for (int i = 0; i < kSide * kSide; ++i) grain.Data()[i].R = static_cast<std::uint8_t>(random.NextBits());
  const std::string png = PictureCodec::EncodePng(grain);
  for (auto _ : state) benchmark::DoNotOptimize(PictureCodec::Decode(png)->Resized(300, 300));
}
BENCHMARK(ReadLargestAvatar)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmar
