/*
 * Runs visits with consecutive seeds until the frames asked for are used up, then prints the tally
 * that all visits share. A failed visit is counted and reported, and the next one still runs; the
 * Error for it comes after the tally. A leak ends the run at once.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "harness/editions.h"
#include "monkey/monkey.h"
#include "platform/device/shell/command_line.h"

// There only under AddressSanitizer.
extern "C" [[gnu::weak]] int __lsan_do_recoverable_leak_check();  // NOLINT(bugprone-reserved-identifier)

namespace pelmar {
namespace {

/// Long enough for a few games to end.
constexpr int kFramesOfAVisit = 40'000;

struct Arguments {
  Monkey::Options First{.Seed = static_cast<std::uint32_t>(Random::Shared().NextBits())};
  std::int64_t Frames = kFramesOfAVisit;
  std::string Screenshot;
};

Arguments Parse(CLI::App& app, int argc, const char* const* argv) {
  Arguments arguments;
  app.add_option("--edition", arguments.First.Edition)->required()->check(CLI::IsMember(Editions()));
  app.add_option("--seed", arguments.First.Seed, "The first visit's seed; the others count on from it");
  app.add_option("--frames", arguments.Frames, "The default is one visit")->capture_default_str();
  app.add_flag("--trace", arguments.First.IsTraced, "Tells every antic and console line on standard error");
  app.add_option("--screenshot", arguments.Screenshot, "Where to save a picture of a failure")->type_name("PNG");
  app.parse(argc, argv);
  return arguments;
}

// The monkey is made outside the `try`, so an Error from its making ends the run, while one from
// the visit is only counted. The handler needs it alive for its frame and its picture.
void Visit(const Monkey::Options& options, int frames, const std::string& screenshot, Tally& tally) {
  Monkey monkey(options, tally);
  try {
    monkey.Visit(frames);
  } catch (const std::exception& error) {
    ++tally["failures"];
    fmt::print(stderr, "FAILED --edition {} --seed {} at frame {}\n  {}\n", options.Edition, options.Seed,
               monkey.Frame(), error.what());
    if (!screenshot.empty()) monkey.Screenshot(screenshot);
  }
  // Counted after a failure too, since `Run` ends its loop by this sum.
  tally["frames"] += monkey.Frame();
}

void Run(const Arguments& arguments) {
  Tally tally;
  for (Monkey::Options options = arguments.First; tally["frames"] < arguments.Frames; ++options.Seed) {
    // Told first, since a crash tells nothing.
    std::cout << "--edition " << options.Edition << " --seed " << options.Seed << std::endl;
    // Of 100'000 frames, if the first visit took 41'000, 59'000 are left and the second is given
    // 40'000.
    const auto frames = std::min<std::int64_t>(kFramesOfAVisit, arguments.Frames - tally["frames"]);
    Visit(options, static_cast<int>(frames), arguments.Screenshot, tally);
    // The weak symbol is null when nothing defines it, so it is tested before the call. The
    // visit's monkey is already destroyed here.
    if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0) throw Error("That visit leaked");
  }
  for (const auto& [name, count] : tally) fmt::print("{:>10} {}\n", count, name);
  if (tally.contains("failures")) throw Error("Some visits failed; --trace tells one as it is replayed");
}

}  // namespace
}  // namespace pelmar

int main(int argc, char** argv) {
  CLI::App app("Presses, drags, pauses and unloads an edition at random, and checks that it can still be played.");
  return pelmar::CommandLine::RunMain(app, [&] { pelmar::Run(pelmar::Parse(app, argc, argv)); });
}
