/*
 * Converts bones to and from their two-character keys and tests whether they can join an open end.
 * Halves keep their order, so 46 and 64 are unequal bones although both fit the same ends.
 */
#include "rules/bones/bone.h"

#include <fmt/format.h>

#include "platform/runtime/bool_text.h"
#include "platform/runtime/errors.h"
#include "rules/board/head.h"

namespace pelmar {
namespace {

constexpr std::string_view kBoneyardSpaceKey = "XX";

}  // namespace

Bone::Bone(std::string_view key) {
  if (key.empty()) throw ArgumentError("key is null/empty");
  if (key == kBoneyardSpaceKey) {
    _kind = Kind::BoneyardSpace;
    return;
  }
  if (key.size() != 2) FailWithInvalidValue();
  // For "64" this passes 6 and 4. A character that is not a digit falls outside 0..6, so `Format`
  // rejects it.
  Format(key[0] - '0', key[1] - '0');
}

void Bone::FailWithInvalidValue() { throw ArgumentError("invalid bone value"); }

std::string Bone::KeyForTopAndBottomValue(int tv, int bv) { return fmt::format("{0}{1}", tv, bv); }

// On a bare side of a double spinner the head's bone is the spinner, so no double can join there.
bool Bone::MatchesHead(const Head& head) const { return HasSuit(head.Value) && !(IsDouble() && head.Bone.IsDouble()); }

bool Bone::MatchesHead(const Option<Head>& head) const { return head && MatchesHead(*head); }

std::string Bone::Key() const {
  // Markers must be dealt with before the digits, because their values of -1 have no digit.
  if (IsABoneyardSpace()) return std::string(kBoneyardSpaceKey);
  if (IsEmptySpinner()) return {};
  // Two digits, built by hand: views are looked up by key hundreds of times a frame.
  return {static_cast<char>('0' + _top), static_cast<char>('0' + _bottom)};
}

std::string Bone::ToVerboseString() const {
  return fmt::format("({0}) {1}:{2} Dbl:{3},{4} Spinner:{5} Boneyard:{6}", Key(), TopValue(), BottomValue(),
                     BoolText(IsDouble()), DoubleValue(), BoolText(IsEmptySpinner()), BoolText(IsABoneyardSpace()));
}

}  // namespace pelmar
