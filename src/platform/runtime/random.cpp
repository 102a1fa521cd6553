/*
 * Draws numbers from a 64-bit state that each call to NextBits advances; the other methods and
 * NewGuid shape those bits.
 */
#include "platform/runtime/random.h"

#include <random>

#include <fmt/format.h>

namespace pelmar {
namespace {

std::uint64_t SystemSeed() {
  std::random_device system;
  return std::uint64_t{system()} << 32 | system();
}

}  // namespace

Random& Random::Shared() {
  static Random shared(SystemSeed());
  return shared;
}

int Random::Next(int begin, int end) {
  if (end <= begin) return begin;
  // Widened before subtracting, as the distance between two ints may not fit an int. For Next(3,
  // 7) the count is 4, and bits of 10 give 3 + 2 = 5.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - begin);
  return static_cast<int>(begin + static_cast<std::int64_t>(NextBits() % count));
}

// Keeps 53 bits, as many as a double holds exactly, so the result cannot round up to 1.
double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

// The SplitMix64 sequence.
std::uint64_t Random::NextBits() {
  auto bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

std::string NewGuid() {
  const auto high = Random::Shared().NextBits();
  const auto low = Random::Shared().NextBits();
  // The fixed 4 marks a random id, and 0x8000 over 14 random bits makes the fourth group start
  // with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace pelmar
