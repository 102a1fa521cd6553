#include <ctime>

#include <nlohmann/json.hpp>

#include "bench/percentiles.h"
#include "harness/driver.h"
#include "platform/device/graphics/offscreen.h"
#include "player/driver_client.h"
#include "player/pointer_player.h"
#include "solo/solo_edition.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

constexpr int kBonesOfAFullTable = 12;

/// A driver that lets its owner run each frame.
class SteppedDriver {
 public:
  SteppedDriver(std::uint64_t seed, std::function<void(Shell&)> runFrame)
      : _driver(StartSoloEdition, {_folder.Path(), seed}), _runFrame(std::move(runFrame)) {}

  std::string Answer(const std::string& command) {
    const auto frames = ReadMember<int>(ParseJson(command), "frames");
    for (int frame = 0; frame < frames.GetOrElse(0); ++frame) _runFrame(_driver.GetShell());
    return _driver.Answer(frames ? R"({"do":"step","frames":0})" : command);
  }

 private:
  TemporaryFolder _folder;
  Driver _driver;
  std::function<void(Shell&)> _runFrame;
};

/// Plays a game of Fives by pointer, and keeps `bonesOnBoard` up to date.
void PlayAGame(std::uint64_t seed, int& bonesOnBoard, std::function<void(Shell&)> runFrame) {
  SteppedDriver driver(seed, std::move(runFrame));
  DriverClient client(driver);
  PointerPlayer player(client, seed);
  for (const auto* control : {"fives", "start"}) client.Tap(control);
  for (Screen screen; !screen.Offers("rematch"); screen = client.Look()) {
    bonesOnBoard = static_cast<int>(screen.BonesIn("board").size());
    if (!player.Move()) client.Step(10);
  }
}

/// Times the frames in which something moves, with at least `state.range(0)` bones on the board, over whole games.
void TimeMovingFrames(benchmark::State& state, bool draws) {
  Typeface typeface;
  Offscreen screen(Driver::Options().WindowSize, typeface);
  Percentiles frames;
  std::uint64_t seed = 0;
  int bonesOnBoard = 0;
  const auto runFrame = [&](Shell& shell) {
    frames.TimeIf([&] {
      shell.Loop().StepVirtualFrame();
      // As the window does, a frame that has not changed is drawn again until it is sharp.
      const bool hasChanged = shell.Stage().Compose() || (draws && !screen.IsSharp());
      if (hasChanged && draws) screen.Draw(shell.Stage().Drawing());
      return hasChanged && bonesOnBoard >= state.range(0);
    });
  };
  for ([[maybe_unused]] auto game : state) PlayAGame(++seed, bonesOnBoard, runFrame);
  frames.ReportTo(state);
}

void FrameUpdate(benchmark::State& state) { TimeMovingFrames(state, /*draws=*/false); }
BENCHMARK(FrameUpdate)->ArgName("bones")->Arg(0)->Arg(kBonesOfAFullTable)->Iterations(3)->Unit(benchmark::kSecond);

void FrameUpdateAndDrawing(benchmark::State& state) { TimeMovingFrames(state, /*draws=*/true); }
BENCHMARK(FrameUpdateAndDrawing)
    ->ArgName("bones")
    ->Arg(0)
    ->Arg(kBonesOfAFullTable)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// Frames of whole games as the driver runs them, with nothing drawn. Both rates are by processor time.
void DriverFrames(benchmark::State& state) {
  std::clock_t spent = 0;
  double frames = 0;
  std::uint64_t seed = 0;
  int bonesOnBoard = 0;
  for ([[maybe_unused]] auto game : state) {
    PlayAGame(++seed, bonesOnBoard, [&](Shell& shell) {
      const std::clock_t start = std::clock();
      shell.Loop().StepVirtualFrame();
      spent += std::clock() - start;
      ++frames;
    });
  }
  state.counters["frames_per_second"] = frames * CLOCKS_PER_SEC / static_cast<double>(spent);
  state.counters["with_the_players_looks"] = {frames, benchmark::Counter::kIsRate};
}
BENCHMARK(DriverFrames)->Iterations(5)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pelmar
