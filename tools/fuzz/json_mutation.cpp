/*
 * Mutates fuzzer inputs made of JSON lines so that most results still parse. MutateJsonLines
 * splits the input and has MutateLines repeat a line or change one value in one; the seed decides
 * which. Where that is not possible, and now and then by choice, the bytes go to libFuzzer's own
 * mutator instead.
 */
#include "fuzz/json_mutation.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/json.h"
#include "platform/runtime/random.h"

// Defined by libFuzzer's runtime, which is linked in.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace pelmar {
namespace {

constexpr std::size_t kRoomToGrow = 32;
constexpr int kSmallNumbers = 13;
constexpr int kBitsOfAMask = 17;

const Json& Extremes() {
  static const Json kExtremes = Json::parse(R"([null, true, "", [], {}, [null], 0.5, -1, 1e30, -1e30, 2147483647,
      -2147483648, 9223372036854775807, "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"])");
  return kExtremes;
}

// The items must not be empty.
template <class Items>
auto& AnyOf(Items& items, Random& random) {
  return items[random.Next(static_cast<int>(items.size()))];
}

// Takes in the root itself, so there is always a value to pick. An object gives its values but not
// its keys.
void GatherValues(Json& json, std::vector<Json*>& values) {
  values.push_back(&json);
  if (!json.is_structured()) return;
  for (Json& inner : json) GatherValues(inner, values);
}

std::string MutatedText(std::string text) {
  const std::size_t size = text.size();
  // The mutator works in place and may lengthen the text, so it needs the room beforehand: 3
  // characters become 35, then whatever size it returns.
  text.resize(size + kRoomToGrow);
  text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
  return text;
}

void DropOrRepeatAMember(Json& json, Random& random) {
  const auto member = std::next(json.begin(), random.Next(static_cast<int>(json.size())));
  // Only an array can repeat a member; an object always loses one.
  if (json.is_array() && random.Next(2) == 0) return json.push_back(Json(*member));
  json.erase(member);
}

void MutateWithinItsType(Json& value, Random& random) {
  if (value.is_string()) {
    value = MutatedText(value);
  } else if (value.is_number_integer()) {
    // Either a new number from 0 to 12, or one of the lowest 17 bits flipped: 5 with bit 1 flipped
    // is 7.
    value = random.Next(2) == 0 ? random.Next(kSmallNumbers) : value.get<int>() ^ (1 << random.Next(kBitsOfAMask));
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_structured() && !value.empty()) {
    DropOrRepeatAMember(value, random);
  }
}

/// False for a line that is no JSON.
bool MutateAValue(std::string& line, Random& random) try {
  Json json = ParseJson(line);
  std::vector<Json*> values;
  GatherValues(json, values);
  Json& value = *AnyOf(values, random);
  // Two times in six the value may change its type; otherwise it keeps it.
  switch (random.Next(6)) {
      // clang-format off
    case 0: value = AnyOf(Extremes(), random); break;
    // Copied before it is assigned, since the one picked may contain the value it replaces. The
    // gathered pointers are not to be used after this.
    case 1: value = Json(*AnyOf(values, random)); break;
    default: MutateWithinItsType(value, random);
      // clang-format on
  }
  line = DumpJson(json);
  return true;
} catch (const FormatError&) {
  return false;
}

/// False when the bytes are to be mutated instead.
bool MutateLines(std::vector<std::string>& lines, Random& random) {
  // One time in ten the bytes are mutated even if the lines are sound JSON.
  if (lines.empty() || random.Next(10) == 0) return false;
  if (lines.size() == 1 || random.Next(6) != 0) return MutateAValue(AnyOf(lines, random), random);
  // A copy, since the insertion moves the lines that AnyOf refers to.
  const std::string repeated = AnyOf(lines, random);
  // One more than the number of lines, so that the copy may also go last.
  lines.insert(lines.begin() + random.Next(static_cast<int>(lines.size()) + 1), repeated);
  return true;
}

}  // namespace

std::vector<std::string> LinesOf(const std::uint8_t* data, std::size_t size) {
  std::istringstream text(std::string(data, data + size));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

std::size_t MutateJsonLines(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
  Random random(seed);
  auto lines = LinesOf(data, size);
  if (!MutateLines(lines, random)) return LLVMFuzzerMutate(data, size, maxSize);
  const std::string text = fmt::format("{}\n", fmt::join(lines, "\n"));
  // Nothing has been written to data yet, so the fallback starts from the input as it came.
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::ranges::copy(text, data);
  return text.size();
}

}  // namespace pelmar
