// Launch to the first frame and launch to the whole main menu, for the game and for the bare window, launched in
// turn so that both meet the same load on the machine. PELMAR_EARLIER_BUILD may name another build's program, which
// then takes its turn too, so that a change is measured before and after in one run.

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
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
};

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
Timeline WatchLaunch(const VirtualDisplay& display, const std::string& program) {
  const TemporaryFolder folder;
  const auto launch = Stopwatch::now();
  ChildProcess process(display.Hosting({program, "--data-dir", folder.Path(), "--size", "540x1170"}));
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
  process.Signal(SIGTERM);
  return {Milliseconds(*firstFrame - launch).count(), Milliseconds(lastChange - launch).count()};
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
  std::vector<Timeline> Launches;

  Spread Of(double Timeline::*figure) const {
    std::vector<double> values;
    for (const Timeline& launch : Launches) values.push_back(launch.*figure);
    return SpreadOf(values);
  }
};

std::vector<Contender> Contenders() {
  std::vector<Contender> contenders{{"bare", BuiltProgram("bare-window")}, {"game", BuiltProgram("pelmar")}};
  if (const char* earlier = std::getenv("PELMAR_EARLIER_BUILD"); earlier && *earlier)
    contenders.push_back({"earlier", earlier});
  return contenders;
}

void Report(benchmark::State& state, const std::vector<Contender>& contenders) {
  const double bare = contenders.front().Of(&Timeline::FirstFrame).Median;
  fmt::print(stderr, "{:>8} {:>24} {:>24} {:>7} {:>7}\n", "", "first frame ms (p10 p50 p90)",
             "whole menu ms (p10 p50 p90)", "first/b", "menu/b");
  for (const Contender& contender : contenders) {
    const Spread first = contender.Of(&Timeline::FirstFrame);
    const Spread whole = contender.Of(&Timeline::WholeMenu);
    fmt::print(stderr, "{:>8} {:>8.1f}{:>8.1f}{:>8.1f} {:>8.1f}{:>8.1f}{:>8.1f} {:>7.2f} {:>7.2f}\n", contender.Name,
               first.Low, first.Median, first.High, whole.Low, whole.Median, whole.High, first.Median / bare,
               whole.Median / bare);
    state.counters[contender.Name + "_first_ms"] = first.Median;
    state.counters[contender.Name + "_menu_ms"] = whole.Median;
    state.counters[contender.Name + "_first_x"] = first.Median / bare;
    state.counters[contender.Name + "_menu_x"] = whole.Median / bare;
  }
}

/// Each launch is timed from the moment it is asked for, by what the display shows; the program is not asked.
void LaunchToMenu(benchmark::State& state) {
  const VirtualDisplay display;
  std::vector<Contender> contenders = Contenders();
  for ([[maybe_unused]] auto run : state)
    for (int launch = 0; launch < kLaunches; ++launch)
      for (Contender& contender : contenders) contender.Launches.push_back(WatchLaunch(display, contender.Program));
  Report(state, contenders);
}
BENCHMARK(LaunchToMenu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pelmar
