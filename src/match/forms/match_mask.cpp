/*
 * Packs the type, variant and win-score level of a match into one integer and unpacks them again.
 * One table per enum serves both directions: Encode searches it by value and throws if there is no
 * entry, while Decode searches by bits and returns a fallback. A new enum value therefore needs a
 * table entry before it can be written.
 */
#include "match/forms/match_mask.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/runtime/errors.h"

namespace pelmar::MatchMask {
namespace {

template <class Enum>
struct Code {
  Enum Value;
  int Bits;
};

// The three fields must not overlap, since GetMask joins the codes with a plain OR.
constexpr int kVariantBits = 0x00F;
constexpr int kTypeBits = 0x0F0;
constexpr int kLevelBits = 0xF00;

// Codes are compared as a whole field, not bit by bit. Variant bits of 0x3 match no entry and read
// as Fives, though both 0x1 and 0x2 are set.
constexpr auto kVariants = std::to_array<Code<MatchVariant>>(
    {{MatchVariant::Fives, 0x1}, {MatchVariant::Draw, 0x2}, {MatchVariant::Block, 0x4}});
constexpr auto kTypes =
    std::to_array<Code<MatchType>>({{MatchType::Casual, 0x10}, {MatchType::Blitz, 0x20}, {MatchType::AI, 0x30}});
// None has the code 0, so a mask without level bits reads as None and not as the fallback Medium.
constexpr auto kLevels = std::to_array<Code<MatchWinScoreLevel>>({{MatchWinScoreLevel::None, 0},
                                                                  {MatchWinScoreLevel::Low, 0x100},
                                                                  {MatchWinScoreLevel::Medium, 0x200},
                                                                  {MatchWinScoreLevel::High, 0x400},
                                                                  {MatchWinScoreLevel::Blitz, 0x800}});

template <class Enum>
int Encode(const auto& codes, Enum value, const char* operation, const char* parameter) {
  const auto* code = std::ranges::find(codes, value, &Code<Enum>::Value);
  if (code != codes.end()) return code->Bits;
  throw ArgumentError(fmt::format("{} (Parameter '{}') Actual value was {}.", operation, parameter, ToString(value)));
}

template <class Enum>
Enum Decode(const auto& codes, int bits, Enum otherwise) {
  const auto* code = std::ranges::find(codes, bits, &Code<Enum>::Bits);
  return code != codes.end() ? code->Value : otherwise;
}

}  // namespace

int GetMask(MatchType matchType, MatchVariant variant, MatchWinScoreLevel winScoreLevel) {
  // For example, Blitz, Draw and High give 0x20 | 0x2 | 0x400 = 0x422.
  return FromMatchType(matchType) | FromVariant(variant) | FromWinScoreLevel(winScoreLevel);
}

int FromMatchType(MatchType matchType) { return Encode(kTypes, matchType, "MatchMask.FromMatchType", "matchType"); }

int FromVariant(MatchVariant variant) { return Encode(kVariants, variant, "MatchMask.FromVariant", "variant"); }

int FromWinScoreLevel(MatchWinScoreLevel winScoreLevel) {
  return Encode(kLevels, winScoreLevel, "MatchMask.FromWinScoreLevel", "winScoreLevel");
}

MatchVariant GetVariant(int mask) { return Decode(kVariants, mask & kVariantBits, MatchVariant::Fives); }

MatchType GetMatchType(int mask) { return Decode(kTypes, mask & kTypeBits, MatchType::Casual); }

MatchWinScoreLevel GetWinScoreLevel(int mask) { return Decode(kLevels, mask & kLevelBits, MatchWinScoreLevel::Medium); }

bool GetIsMuted(int mask) { return (mask & kMutedBit) != 0; }

}  // namespace pelmar::MatchMask
