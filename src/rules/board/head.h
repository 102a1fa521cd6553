#pragma once

#include <string>

#include "rules/bones/bone.h"

namespace pelmar {

/// The open end of one side of the board.
struct Head {
  /// The pips that a bone must show to join here.
  int Value = 0;
  /// The bone at this end: the spinner itself on a side without bones.
  pelmar::Bone Bone;

  /// What this end adds to the board's count. A double lies across the end, so both its halves count.
  constexpr int ValueTotal() const { return Bone.IsDouble() ? Bone.ValueTotal() : Value; }

  /// The end that is left once `next` has been joined here.
  constexpr Head JoinedBy(pelmar::Bone next) const { return {next.ValueOpposite(Value), next}; }

  std::string ToString() const;

  constexpr bool operator==(const Head&) const = default;
};

}  // namespace pelmar
