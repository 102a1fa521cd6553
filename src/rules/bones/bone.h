#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/option.h"

namespace pelmar {

struct Head;

/// One tile of the double-six set, or one of the two markers that stand where a tile could be.
class Bone {
 public:
  static constexpr int kMaxPips = 6;
  /// The values of a marker, and the double value of anything that is not a double.
  static constexpr int kNoValue = -1;

  /// The spinner's place on an empty board.
  static const Bone EmptySpinner;
  /// A boneyard slot without a bone.
  static const Bone BoneyardSpace;

  /// The empty-spinner marker.
  constexpr Bone() = default;
  /// Fails unless both values lie in 0..6.
  constexpr Bone(int top, int bottom) { Format(top, bottom); }
  /// Reads a key such as "64" or "XX".
  explicit Bone(std::string_view key);

  static std::string KeyForTopAndBottomValue(int tv, int bv);

  constexpr bool IsEmptySpinner() const { return _kind == Kind::EmptySpinner; }
  constexpr bool IsABoneyardSpace() const { return _kind == Kind::BoneyardSpace; }
  constexpr bool IsMarker() const { return _kind != Kind::Real; }

  constexpr int TopValue() const { return _top; }
  constexpr int BottomValue() const { return _bottom; }
  constexpr int ValueTotal() const { return _top + _bottom; }
  constexpr bool IsDouble() const { return !IsMarker() && _top == _bottom; }
  constexpr int DoubleValue() const { return IsDouble() ? _top : kNoValue; }
  constexpr bool HasSuit(int suit) const { return _top == suit || _bottom == suit; }

  /// The value left open once the bone has been joined to an end that shows `joined`.
  constexpr int ValueOpposite(int joined) const { return _top == joined ? _bottom : _top; }

  /// Whether the bone can join this open end. A double never joins a double.
  bool MatchesHead(const Head& head) const;
  bool MatchesHead(const Option<Head>& head) const;

  /// "64" for a six and a four, "XX" for a boneyard space, empty for the empty spinner.
  std::string Key() const;
  std::string ToString() const { return Key(); }
  std::string ToVerboseString() const;

  constexpr bool operator==(const Bone&) const = default;

 private:
  enum class Kind : std::uint8_t { Real, EmptySpinner, BoneyardSpace };

  constexpr explicit Bone(Kind marker) : _kind(marker) {}

  constexpr void Format(int top, int bottom) {
    if (top < 0 || top > kMaxPips || bottom < 0 || bottom > kMaxPips) FailWithInvalidValue();
    _kind = Kind::Real;
    _top = static_cast<std::int8_t>(top);
    _bottom = static_cast<std::int8_t>(bottom);
  }

  [[noreturn]] static void FailWithInvalidValue();

  Kind _kind = Kind::EmptySpinner;
  std::int8_t _top = kNoValue;
  std::int8_t _bottom = kNoValue;
};

inline constexpr Bone Bone::EmptySpinner{Kind::EmptySpinner};
inline constexpr Bone Bone::BoneyardSpace{Kind::BoneyardSpace};

/// The pips on a range of real bones.
template <typename Bones>
constexpr int PipsOf(const Bones& bones) {
  int pips = 0;
  for (Bone bone : bones) pips += bone.ValueTotal();
  return pips;
}

}  // namespace pelmar
