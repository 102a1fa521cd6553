/*
 * Converts between UTF-8 and code points, driven by two tables indexed by the number of trailing
 * bytes. Decoding takes one code point at a time off the front of a view and replaces what is
 * malformed; encoding picks the shortest form.
 */
#include "platform/ui/drawing/utf8.h"

#include <array>
#include <bit>

namespace pelmar {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kBitsPerTrailingByte = 6;
constexpr unsigned kTrailingBits = 0x3F;
constexpr unsigned kTrailingMark = 0x80;

/// By the number of trailing bytes: the least code point that needs so many, and the leading byte's mark.
constexpr std::array<char32_t, 4> kLeastCodePoint{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> kLeadingMark{0x00, 0xC0, 0xE0, 0xF0};

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

char32_t TakeCodePoint(std::string_view& text) {
  const auto leading = static_cast<unsigned char>(text.front());
  // Removed before any check, so each call makes progress. On failure only this byte is consumed,
  // and the next call tries the following one as a leading byte.
  text.remove_prefix(1);
  if (leading < kTrailingMark) return leading;
  // The run of leading ones counts the whole sequence: 0xE2 has three, so two bytes trail. A stray
  // trailing byte has one, which gives 0.
  const size_t trailing = std::countl_one(leading) - 1;
  if (trailing == 0 || trailing >= kLeadingMark.size() || trailing > text.size()) return kReplacement;
  char32_t code = leading - kLeadingMark[trailing];
  for (const unsigned char byte : text.substr(0, trailing)) {
    if ((byte & ~kTrailingBits) != kTrailingMark) return kReplacement;
    // For E2 80 A6 the code goes 0x2, 0x80, 0x2026.
    code = code << kBitsPerTrailingByte | (byte & kTrailingBits);
  }
  // Turns down overlong forms, such as C0 80 for 0, and surrogates.
  if (code < kLeastCodePoint[trailing] || !IsCharacter(code)) return kReplacement;
  text.remove_prefix(trailing);
  return code;
}

// Does not check `code`; what DecodeUtf8 yields is always a character.
void Append(std::string& text, char32_t code) {
  size_t trailing = kLeastCodePoint.size() - 1;
  while (code < kLeastCodePoint[trailing]) --trailing;
  text += static_cast<char>(kLeadingMark[trailing] | code >> (kBitsPerTrailingByte * trailing));
  while (trailing-- > 0)
    text += static_cast<char>(kTrailingMark | (code >> (kBitsPerTrailingByte * trailing) & kTrailingBits));
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += TakeCodePoint(text);
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t code : codePoints) Append(text, code);
  return text;
}

}  // namespace pelmar
