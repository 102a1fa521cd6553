#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace pelmar {

/// Times single runs, for work whose slow cases matter more than its mean. Each run is timed by the clock and by the
/// processor time of its thread, which other programs on a busy machine disturb far less.
class Percentiles {
 public:
  template <typename Work>
  void Time(Work work) {
    TimeIf([&] { return work(), true; });
  }

  /// Counts the run only if `work` gives true.
  template <typename Work>
  void TimeIf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    const double startOfThread = ThreadMicroseconds();
    if (!work()) return;
    _microseconds.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    _threadMicroseconds.push_back(ThreadMicroseconds() - startOfThread);
  }

  void ReportTo(benchmark::State& state) {
    if (_microseconds.empty()) return;
    Report(state, _microseconds, "");
    Report(state, _threadMicroseconds, "thread_");
    state.counters["runs"] = static_cast<double>(_microseconds.size());
  }

 private:
  static double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
  }

  static void Report(benchmark::State& state, std::vector<double>& microseconds, const std::string& prefix) {
    std::ranges::sort(microseconds);
    state.counters[prefix + "p50_us"] = microseconds[microseconds.size() / 2];
    state.counters[prefix + "p99_us"] = microseconds[microseconds.size() * 99 / 100];
    // The mean of the slowest hundredth, which a single percentile hides.
    const auto slowest =
        microseconds.end() - static_cast<std::ptrdiff_t>(std::max<std::size_t>(microseconds.size() / 100, 1));
    state.counters[prefix + "slowest_1pct_us"] =
        std::accumulate(slowest, microseconds.end(), 0.0) / static_cast<double>(microseconds.end() - slowest);
  }

  std::vector<double> _microseconds;
  std::vector<double> _threadMicroseconds;
};

}  // namespace pelmar
