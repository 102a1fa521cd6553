/*
 * Times ParseJson on texts built to be costly: deep nesting, near-identical keys, long numbers and
 * very long runs of one character. Sizes are derived from the limits in JsonLimits, so they follow
 * when those change. A refused text is timed like an accepted one and labelled.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/json.h"

namespace pelmar {
namespace {

using namespace JsonLimits;

// The 16 spare bytes leave room for the quotes or the last character added around the filler.
constexpr std::size_t kNearlyAllBytes = kBytes - 16;
constexpr std::size_t kKeyLength = 46;

/// That many items, with commas between them.
std::string Joined(std::size_t count, const auto& item) {
  // The first item is made unconditionally, so a count of zero still gives one.
  std::string text = item(0);
  for (std::size_t i = 1; i < count; ++i) text += ',' + item(i);
  return text;
}

std::string Members(std::size_t count, std::size_t keyLength) {
  // Pads the index with zeros to the key length: index 7 at length 3 gives the key 007.
  return Joined(count, [keyLength](std::size_t i) { return fmt::format(R"("{:0{}}":0)", i, keyLength); });
}

/// Each object grows while it already holds all that lies deeper.
std::string DeepAndWide() {
  constexpr std::size_t kMembers = 129;
  constexpr std::size_t kLevels = kDepth - 2;
  // Each level adds 129 values, its object and 128 zeros, and each "[0]" is two. What the levels
  // leave of kValues is therefore halved. The core is itself two arrays deep, hence kDepth - 2
  // levels.
  std::string text =
      '[' + Joined((kValues - kLevels * kMembers) / 2 - 1, [](auto) { return std::string("[0]"); }) + ']';
  for (std::size_t level = 0; level < kLevels; ++level)
    text = fmt::format(R"({{"deeper":{},{}}})", text, Members(kMembers - 1, 3));
  return text;
}

/// Full objects whose keys differ only at the end.
std::string LikeKeys() {
  const auto object = [](auto) { return '{' + Members(kMembersOfAnObject, kKeyLength) + '}'; };
  // The + 1 counts the object itself beside its members.
  return '[' + Joined(kValues / (kMembersOfAnObject + 1), object) + ']';
}

std::string LongNumbers() {
  // The array takes one value itself. Index 5 becomes "1.", thirty-nine sevens, a 5 and "e-300".
  return '[' + Joined(kValues - 1, [](std::size_t i) { return fmt::format("1.{:7>40}e-300", i); }) + ']';
}

void ReadWorstText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(ParseJson(text));
    } catch (const FormatError&) {
      state.SetLabel("refused");
    }
  }
}
BENCHMARK_CAPTURE(ReadWorstText, DeepAndWide, DeepAndWide())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadWorstText, LikeKeys, LikeKeys())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadWorstText, LongNumbers, LongNumbers())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadWorstText, OneString, '"' + std::string(kNearlyAllBytes, 'a') + '"')
    ->Unit(benchmark::kMillisecond);
// With no closing quote, the fault shows only once the whole text has been read.
BENCHMARK_CAPTURE(ReadWorstText, OpenString, '"' + std::string(kNearlyAllBytes, 'a'))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadWorstText, TabsThenFault, std::string(kNearlyAllBytes, '\t') + 'x')
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmar
