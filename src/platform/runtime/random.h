#pragma once

#include <cstdint>
#include <string>

namespace pelmar {

/// A small pseudo-random generator whose numbers are the same for a seed with every compiler. Not for secrets.
class Random {
 public:
  /// Seeded from the shared generator, so that one seed repeats a whole run.
  Random() : Random(Shared().NextBits()) {}
  explicit Random(std::uint64_t seed) : _state(seed) {}

  /// The generator that all chance in the process comes from. Until it is assigned a seeded one, the system seeds it.
  static Random& Shared();

  /// From 0 up to, not including, `end`; 0 when that is no range.
  int Next(int end) { return Next(0, end); }

  /// From `begin` up to, not including, `end`; `begin` when that is no range.
  int Next(int begin, int end);

  /// From 0 up to, not including, 1.
  double NextDouble();

  std::uint64_t NextBits();

 private:
  std::uint64_t _state;
};

/// A fresh random id in the 36-character hyphenated lower-case form.
std::string NewGuid();

}  // namespace pelmar
