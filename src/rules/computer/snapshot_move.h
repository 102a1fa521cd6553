#pragma once

#include <string>

#include "platform/runtime/option.h"
#include "rules/board/head.h"

namespace pelmar {

/// A move of the search.
struct SnapshotMove {
  pelmar::Bone Bone;
  /// The end that the bone joins; none for the first bone of a round.
  Option<pelmar::Head> Head;
  /// What the search makes of the move: positive is good for the computer.
  int Value = 0;

  std::string ToString() const;
};

}  // namespace pelmar
