/*
 * Runs the built programs on a virtual display and measures them from outside, by the pixels they
 * paint and by what /proc tells of them. A PaintedWindow launches its program, returns from its
 * constructor once a button is bright, and ends the program when it goes out of scope.
 * WindowStartUp makes a new one for each iteration, while WindowAtRest keeps one and watches it
 * idle.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "platform/runtime/time.h"
#include "player/virtual_display.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Pixels of a window of 540 x 1170.
constexpr Vec2 kFivesButton{380, 595};
constexpr Vec2 kStartButton{270, 1010};

/// The game's or the bare window, from its launch until it has been painted.
class PaintedWindow {
 public:
  PaintedWindow(VirtualDisplay& display, const std::string& program)
      : _process(display.Hosting({BuiltProgram(program), "--data-dir", _folder.Path(), "--size", "540x1170"})) {
    // Takes the window to be centred: on a display of 1000 x 1400 the corner would be (230, 115),
    // and the pixel watched (610, 710).
    const Vec2 corner = (VirtualDisplay::kSize - Vec2{540, 1170}) / 2.f;
    while (!display.IsBrightAt(corner + kFivesButton)) {
      if (Stopwatch::now() - _launch > 10s) throw TimeoutError(program + " was never painted");
      // The pause between looks limits how finely the start-up is measured.
      std::this_thread::sleep_for(500us);
    }
    _startUp = Stopwatch::now() - _launch;
  }
  // The destructor signals the process, so a copy would signal it a second time.
  PaintedWindow(const PaintedWindow&) = delete;
  PaintedWindow& operator=(const PaintedWindow&) = delete;
  ~PaintedWindow() { _process.Signal(SIGTERM); }

  double StartUpSeconds() const { return _startUp.count(); }

  /// The proportional set size.
  double Megabytes() const {
    std::ifstream sizes(ProcFolder() / "smaps_rollup");
    double kilobytes = 0;
    for (std::string word; sizes >> word;)
      if (word == "Pss:") sizes >> kilobytes;
    return kilobytes / 1024;
  }

  double PercentOfACore() const {
    // Counted in nanoseconds, like the run time it divides: 50 million in these 5 billion make 1
    // percent. Several busy threads can pass 100.
    constexpr std::chrono::duration<double, std::nano> kWatch = 5s;
    const double before = NanosecondsRun();
    std::this_thread::sleep_for(kWatch);
    return 100 * (NanosecondsRun() - before) / kWatch.count();
  }

 private:
  std::filesystem::path ProcFolder() const { return "/proc/" + std::to_string(_process.Id()); }

  double NanosecondsRun() const {
    double total = 0;
    for (const auto& thread : std::filesystem::directory_iterator(ProcFolder() / "task")) {
      double nanoseconds = 0;
      // The first number in schedstat is the time the thread has spent on a processor.
      std::ifstream(thread.path() / "schedstat") >> nanoseconds;
      total += nanoseconds;
    }
    return total;
  }

  // Members are initialised in this order: the folder must exist before its path is passed on, and
  // the clock must start before the process does.
  TemporaryFolder _folder;
  Stopwatch::time_point _launch = Stopwatch::now();
  ChildProcess _process;
  std::chrono::duration<double> _startUp{};
};

/// With an empty data folder, as on a player's first start.
void WindowStartUp(benchmark::State& state, const std::string& program) {
  VirtualDisplay display;
  for ([[maybe_unused]] auto launch : state) {
    const PaintedWindow window(display, program);
    // Replaces the loop's own time, which would also hold the memory reading and the end of the
    // process.
    state.SetIterationTime(window.StartUpSeconds());
    // Overwritten at each launch, so the last one is reported.
    state.counters["pss_mb"] = window.Megabytes();
  }
}
BENCHMARK_CAPTURE(WindowStartUp, bare, "bare-window")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowStartUp, menu, "pelmar")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void WindowAtRest(benchmark::State& state, const std::vector<Vec2>& clicks) {
  VirtualDisplay display;
  const PaintedWindow window(display, "pelmar");
  display.FindWindow("Pelmar!");
  for (const Vec2 click : clicks) {
    display.Drag({click});
    // Gives the screen that the click opens time to settle before the next click. The table is
    // thus watched after 5 + 5 + 3 seconds, the menu after 3.
    std::this_thread::sleep_for(5s);
  }
  std::this_thread::sleep_for(3s);
  for ([[maybe_unused]] auto watch : state) state.counters["cpu_percent"] = window.PercentOfACore();
  state.counters["pss_mb"] = window.Megabytes();
}
BENCHMARK_CAPTURE(WindowAtRest, menu, {})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowAtRest, table, {kFivesButton, kStartButton})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pelmar
