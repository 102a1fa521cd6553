// Launch to the first frame and launch to the whole main menu, for the game and for the bare window, launched in
// turn so that all meet the same load on the machine. PELMAR_EARLIER_BUILDS may list other builds' programs, split by
// colons and each NAME=PATH or only PATH, which then take their turns too, so that changes are measured before and
// after in one run. Each program has a cache folder of its own for the run, which its first launch fills; "game-cold"
// has a fresh one for every launch. scripts/launch-times runs it.

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/runtime/time.h"
#include "player/virtual_display.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Vec2 kWindowSize{540, 1170};
constexpr int kLaunches = 25;

/// Columns through the logo, the title, the buttons' texts and the links; the felt lies under all of them.
constexpr std::array kColumns{135.f, 270.f, 405.f};

/// Longer than any pause between two steps of the start-up.
constexpr auto kSettled = 600ms;
constexpr auto kLongest = 10s;
constexpr auto kPoll = 250us;

struct Timeline {
  double FirstFrame = 0;  ///< Milliseconds from launch until any pixel of the window is painted.
  double WholeMenu = 0;   ///< Until the last pixel changes, before everything stays as it is.
  /// Milliseconds that all of its threads ran until it came to rest: less swayed by other programs on the machine.
  double Processor = 0;
};

/// Milliseconds that the threads of a process have run so far.
double ProcessorOf(int process) {
  double nanoseconds = 0;
  std::error_code ended;
  for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process), ended)) {
    double ran = 0;
    std::ifstream(thread.path() / "schedstat") >> ran;
    nanoseconds += ran;
  }
  return nanoseconds / 1e6;
}

std::vector<std::uint32_t> Sample(const VirtualDisplay& display) {
  const Vec2 corner = (VirtualDisplay::kSize - kWindowSize) / 2.f;
  std::vector<std::uint32_t> pixels;
  for (const float x : kColumns) {
    const auto column = display.Column(corner + Vec2{x, 0}, static_cast<int>(kWindowSize.y));
    pixels.insert(pixels.end(), column.begin(), column.end());
  }
  return pixels;
}

/// With an empty data folder, as on a player's first start.
Timeline WatchLaunch(const VirtualDisplay& display, const std::string& program, const std::filesystem::path& cache) {
  const TemporaryFolder folder;
  const auto launch = Stopwatch::now();
  ChildProcess process(display.Hosting(
      {"env", "XDG_CACHE_HOME=" + cache.string(), program, "--data-dir", folder.Path(), "--size", "540x1170"}));
  std::vector<std::uint32_t> last = Sample(display);
  Option<Stopwatch::time_point> firstFrame;
  Stopwatch::time_point lastChange = launch;
  for (auto now = launch; !firstFrame || now - lastChange < kSettled; now = Stopwatch::now()) {
    if (now - launch > kLongest) throw TimeoutError(program + " never came to rest");
    std::this_thread::sleep_for(kPoll);
    auto pixels = Sample(display);
    if (pixels == last) continue;
    lastChange = Stopwatch::now();
    if (!firstFrame && std::ranges::any_of(pixels, [](std::uint32_t pixel) { return pixel != 0; }))
      firstFrame = lastChange;
    last = std::move(pixels);
  }
  const double processor = ProcessorOf(process.Id());
  process.Signal(SIGTERM);
  return {Milliseconds(*firstFrame - launch).count(), Milliseconds(lastChange - launch).count(), processor};
}

struct Spread {
  double Low, Median, High;  ///< The tenth, fiftieth and ninetieth percentiles.
};

Spread SpreadOf(std::vector<double> values) {
  std::ranges::sort(values);
  const auto at = [&](size_t percent) { return values[(values.size() - 1) * percent / 100]; };
  return {at(10), at(50), at(90)};
}

struct Contender {
  std::string Name;
  std::string Program;
  bool IsCold = false;
  std::vector<Timeline> Launches;
  std::unique_ptr<TemporaryFolder> Cache = std::make_unique<TemporaryFolder>();

  void Launch(const VirtualDisplay& display) {
    if (IsCold) Cache = std::make_unique<TemporaryFolder>();
    Launches.push_back(WatchLaunch(display, Program, Cache->Path()));
  }

  Spread Of(double Timeline::*figure) const {
    std::vector<double> values;
    for (const Timeline& launch : Launches) values.push_back(launch.*figure);
    return SpreadOf(values);
  }
};

std::vector<Contender> Contenders() {
  std::vector<Contender> contenders;
  contenders.push_back({"bare", BuiltProgram("bare-window")});
  contenders.push_back({"game", BuiltProgram("pelmar")});
  contenders.push_back({"game-cold", BuiltProgram("pelmar"), /*IsCold=*/true});
  const char* earlier = std::getenv("PELMAR_EARLIER_BUILDS");
  for (std::string_view rest = earlier ? earlier : ""; !rest.empty();) {
    const std::string_view program = rest.substr(0, rest.find(':'));
    rest.remove_prefix(std::min(rest.size(), program.size() + 1));
    if (program.empty()) continue;
    const size_t named = program.find('=');
    if (named == std::string_view::npos)
      contenders.push_back({std::filesystem::path(program).filename(), std::string(program)});
    else
      contenders.push_back({std::string(program.substr(0, named)), std::string(program.substr(named + 1))});
  }
  return contenders;
}

void Report(benchmark::State& state, const std::vector<Contender>& contenders) {
  const double bare = contenders.front().Of(&Timeline::FirstFrame).Median;
  fmt::print(stderr, "{:>12} {:>24} {:>24} {:>7} {:>7} {:>8}\n", "", "first frame ms (p10 p50 p90)",
             "whole menu ms (p10 p50 p90)", "first/b", "menu/b", "cpu ms");
  for (const Contender& contender : contenders) {
    const Spread first = contender.Of(&Timeline::FirstFrame);
    const Spread whole = contender.Of(&Timeline::WholeMenu);
    const double processor = contender.Of(&Timeline::Processor).Median;
    fmt::print(stderr, "{:>12} {:>8.1f}{:>8.1f}{:>8.1f} {:>8.1f}{:>8.1f}{:>8.1f} {:>7.2f} {:>7.2f} {:>8.1f}\n",
               contender.Name, first.Low, first.Median, first.High, whole.Low, whole.Median, whole.High,
               first.Median / bare, whole.Median / bare, processor);
    state.counters[contender.Name + "_first_ms"] = first.Median;
    state.counters[contender.Name + "_menu_ms"] = whole.Median;
    state.counters[contender.Name + "_first_x"] = first.Median / bare;
    state.counters[contender.Name + "_menu_x"] = whole.Median / bare;
    state.counters[contender.Name + "_cpu_ms"] = processor;
  }
}

/// Each launch is timed from the moment it is asked for, by what the display shows; the program is not asked.
void LaunchToMenu(benchmark::State& state) {
  const VirtualDisplay display;
  std::vector<Contender> contenders = Contenders();
  for ([[maybe_unused]] auto run : state)
    for (int launch = 0; launch < kLaunches; ++launch)
      for (Contender& contender : contenders) contender.Launch(display);
  Report(state, contenders);
}
BENCHMARK(LaunchToMenu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pelmar
