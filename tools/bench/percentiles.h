#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

namespace pelmar {

/// Times single runs, for work whose slow cases matter more than its mean.
class Percentiles {
 public:
  template <typename Work>
  void Time(Work work) {
    TimeIf([&] { return work(), true; });
  }

  /// Counts the run only if `work` gives true.
  template <typename Work>
  void TimeIf(Work work) {
    auto start = std::chrono::steady_clock::now();
    if (!work()) return;
    _microseconds.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }

  void ReportTo(benchmark::State& state) {
    if (_microseconds.empty()) return;
    std::ranges::sort(_microseconds);
    state.counters["p50_us"] = _microseconds[_microseconds.size() / 2];
    state.counters["p99_us"] = _microseconds[_microseconds.size() * 99 / 100];
    // The mean of the slowest hundredth, which a single percentile hides.
    const auto slowest =
        _microseconds.end() - static_cast<std::ptrdiff_t>(std::max<std::size_t>(_microseconds.size() / 100, 1));
    state.counters["slowest_1pct_us"] =
        std::accumulate(slowest, _microseconds.end(), 0.0) / static_cast<double>(_microseconds.end() - slowest);
    state.counters["runs"] = static_cast<double>(_microseconds.size());
  }

 private:
  std::vector<double> _microseconds;
};

}  // namespace pelmar
