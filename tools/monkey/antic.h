#pragma once

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/random.h"

namespace pelmar {

/// One thing that the monkey may do, at any frame.
struct Antic {
  std::string Name;
  /// How often, beside the others.
  int Weight;
  std::function<void()> Do;
  bool MayAbandonTheGame = false;
};

inline constexpr bool kMayAbandonTheGame = true;

using Antics = std::vector<Antic>;

/// The range must not be empty.
template <class Range>
auto AnyOf(const Range& range, Random& random) {
  return *std::next(std::begin(range), random.Next(static_cast<int>(std::size(range))));
}

inline bool OneIn(int times, Random& random) { return random.Next(times) == 0; }

}  // namespace pelmar
