/*
 * Plays a run of matches on consecutive seeds and prints what the tally counted. The matches are
 * played here in turn, or this same program is started several times over with --job, each job
 * gets a stretch of the seeds, and the figures they print are added up. A match that fails does
 * not stop the run: it is counted, told on standard error with its seed, and makes the outer run
 * throw once the figures are printed.
 */
#include <iostream>
#include <list>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "faults/faulty_match.h"
#include "faults/trace.h"
#include "platform/device/shell/command_line.h"

namespace pelmar {
namespace {

struct Arguments {
  std::uint64_t Seed = static_cast<std::uint32_t>(Random::Shared().NextBits());
  int Matches = 6;
  int Jobs = 1;
  bool IsTraced = false;
  bool IsHostPlain = false;
  bool IsJob = false;
};

Arguments Parse(CLI::App& app, int argc, const char* const* argv) {
  Arguments arguments;
  app.add_option("--seed", arguments.Seed, "The first match's seed; the others count on from it");
  app.add_option("--matches", arguments.Matches)->check(CLI::PositiveNumber)->capture_default_str();
  auto* jobs = app.add_option("--jobs", arguments.Jobs, "How many to play at once")->check(CLI::PositiveNumber);
  // PlayInJobs hands no --trace on to its jobs, so the two options are not taken together.
  app.add_flag("--trace", arguments.IsTraced, "Tells every message and deed on standard error")->excludes(jobs);
  app.add_flag("--plain-host", arguments.IsHostPlain,
               "The host does nothing of its own accord: it ends no match and takes no player to another");
  app.add_flag("--job", arguments.IsJob, "Ends with the figures in JSON, for the run that started this one")->group("");
  app.parse(argc, argv);
  return arguments;
}

void PlayMatch(std::uint64_t seed, const Arguments& arguments, Tally& tally) {
  FaultyMatch match(seed, arguments.IsHostPlain, tally);
  const Subscriptions trace = arguments.IsTraced ? Trace(match) : Subscriptions();
  // Counted before play, so that a failed match is among the matches too.
  ++tally["matches"];
  const auto lateResets = [&tally] {
    // Looks the name up without adding it, or it would be listed with a count of 0.
    const auto found = tally.find(FaultyMatch::kLateClockReset);
    return found == tally.end() ? 0 : found->second;
  };
  // The matches of a process share one tally, so only a rise during this match shows that it was
  // the one.
  const auto lateResetsBefore = lateResets();
  try {
    match.Play();
  } catch (const std::exception& error) {
    ++tally["failures"];
    fmt::print(stderr, "FAILED --seed {} --matches 1 ({})\n  {}\n", seed, match.Plan().ToString(), error.what());
  }
  if (lateResets() > lateResetsBefore)
    fmt::print(stderr, "NOTED --seed {} --matches 1 ({})\n  {}\n", seed, match.Plan().ToString(),
               FaultyMatch::kLateClockReset);
}

Tally PlayHere(const Arguments& arguments) {
  Tally tally;
  for (int played = 0; played < arguments.Matches; ++played) PlayMatch(arguments.Seed + played, arguments, tally);
  return tally;
}

void AddFigures(ChildProcess& job, Tally& tally) {
  const auto figures = job.ReadLine();
  // Waits for the job's end whether or not it gave figures. Its failed matches arrive as a count
  // among them, since Run returns for a job before it looks for failures.
  if (const int status = job.Finish(); !figures) throw Error(fmt::format("A job ended with status {}", status));
  for (const auto& [name, count] : ParseJson(*figures).get<Tally>()) tally[name] += count;
}

/// In processes, since each needs a frame loop of its own.
Tally PlayInJobs(const Arguments& arguments) {
  std::list<ChildProcess> jobs;
  for (int shared = 0, left = std::min(arguments.Jobs, arguments.Matches); left > 0; --left) {
    // Divides what is left by the jobs left: 7 matches in 3 jobs make 2, 2 and 3, starting 0, 2
    // and 4 seeds on.
    const int share = (arguments.Matches - shared) / left;
    std::vector<std::string> command{BuiltProgram("pelmar-faults"),           "--job",     "--seed",
                                     std::to_string(arguments.Seed + shared), "--matches", std::to_string(share)};
    if (arguments.IsHostPlain) command.emplace_back("--plain-host");
    // All are started before AddFigures waits for the first, or they would play one after another.
    jobs.emplace_back(command);
    shared += share;
  }
  Tally tally;
  for (ChildProcess& job : jobs) AddFigures(job, tally);
  return tally;
}

void Run(const Arguments& arguments) {
  if (arguments.IsJob) return fmt::print("{}\n", DumpJson(PlayHere(arguments)));
  std::cout << "Seeds " << arguments.Seed << " to " << arguments.Seed + arguments.Matches - 1 << std::endl;
  const Tally tally = arguments.Jobs > 1 ? PlayInJobs(arguments) : PlayHere(arguments);
  for (const auto& [name, count] : tally) fmt::print("{:>10} {}\n", count, name);
  // The name is in the tally only once a match has failed.
  if (tally.contains("failures")) throw Error("Some matches failed; --trace tells one as it is replayed");
}

}  // namespace
}  // namespace pelmar

int main(int argc, char** argv) {
  CLI::App app("Plays hosted matches by touch through a faulty host, and checks that they survive.");
  return pelmar::CommandLine::RunMain(app, [&] { pelmar::Run(pelmar::Parse(app, argc, argv)); });
}
