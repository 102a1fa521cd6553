/*
 * Turns the command line into the options of a driver, then answers commands from standard input
 * until it ends, and winds the shell down.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "harness/driver.h"
#include "harness/editions.h"
#include "platform/device/shell/command_line.h"
#include "platform/runtime/random.h"

namespace pelmar {
namespace {

struct Arguments {
  std::string EditionName;
  // The seed is random unless --seed replaces it.
  Driver::Options Options{.Seed = Random::Shared().NextBits()};
};

Arguments Parse(CLI::App& app, int argc, const char* const* argv) {
  Arguments arguments;
  CommandLine shared;
  std::string now = ToIsoText(arguments.Options.Now);
  app.add_option("--edition", arguments.EditionName)->required()->check(CLI::IsMember(Editions()));
  shared.AddTo(app);
  // The option can be looked up only once AddTo has added it. Being required, it lets DataFolder
  // be read below without a check.
  app.get_option("--data-dir")->required();
  app.add_option("--seed", arguments.Options.Seed, "Makes the run repeatable");
  app.add_option("--now", now, "Where the wall clock starts")->capture_default_str();
  app.parse(argc, argv);

  // The option is bound to text, which becomes a time only after parsing; left out, it is the
  // default written above.
  const auto start = ParseDateTime(now);
  if (!start) throw CLI::ValidationError("--now", "expected a time such as 2030-01-01T00:00:00Z");
  arguments.Options.Now = *start;
  arguments.Options.DataFolder = *shared.DataFolder;
  arguments.Options.WindowSize = shared.WindowSize.GetOrElse(arguments.Options.WindowSize);
  return arguments;
}

void Serve(const Arguments& arguments) {
  // Has to come before the first input or output.
  std::ios::sync_with_stdio(false);
  Driver driver(Editions().at(arguments.EditionName), arguments.Options);
  // Each answer is flushed at once, so a caller can wait for it before sending the next command.
  for (std::string line; std::getline(std::cin, line);) std::cout << driver.Answer(line) << '\n' << std::flush;
  driver.GetShell().WindDown();
}

}  // namespace
}  // namespace pelmar

int main(int argc, char** argv) {
  CLI::App app("Runs an edition of Pelmar! on a virtual clock: one JSON command a line in, one answer a line out.");
  // Parsing happens inside the callback, so that its errors too are thrown within RunMain.
  return pelmar::CommandLine::RunMain(app, [&] { pelmar::Serve(pelmar::Parse(app, argc, argv)); });
}
