/*
 * Masks and upper-cases UTF-8 text. Masking counts characters, not bytes: `CharacterBounds` turns
 * character indexes into byte offsets, and both the range check and the replacement rest on it.
 */
#include "core/extensions/string_extensions.h"

#include <vector>

#include "platform/runtime/console.h"

namespace pelmar::StringExtensions {
namespace {

/// Where each character begins, and last where the text ends.
std::vector<std::size_t> CharacterBounds(std::string_view text) {
  constexpr unsigned char kTopTwoBits = 0xC0;
  constexpr unsigned char kContinuation = 0x80;
  std::vector<std::size_t> bounds;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Bytes of the form 10xxxxxx continue a character, and the others begin one. "aé" takes 3
    // bytes and gives the bounds 0, 1 and 3.
    if ((static_cast<unsigned char>(text[at]) & kTopTwoBits) != kContinuation) bounds.push_back(at);
  }
  bounds.push_back(text.size());
  return bounds;
}

int Length(std::string_view text) { return static_cast<int>(CharacterBounds(text).size()) - 1; }

}  // namespace

std::string Mask(std::string_view stringToMask, int startIndex, int length) {
  if (stringToMask.empty()) return "";
  const int size = Length(stringToMask);
  // Compared by subtraction, because `startIndex + length` could overflow.
  if (startIndex < 0 || startIndex >= size || length < 0 || length > size - startIndex) {
    Console::LogError("Index out of range");
    return "";
  }
  // The closing bound lets a mask reach the last character. Masking one character of "aéb" from
  // index 1 replaces bytes 1 and 2 with a single star, giving "a*b".
  const auto bounds = CharacterBounds(stringToMask);
  return std::string(stringToMask)
      .replace(bounds[startIndex], bounds[startIndex + length] - bounds[startIndex], length, '*');
}

std::string Mask(std::string_view stringToMask, int startIndex) {
  // A negative start must not lengthen the range; it is passed on unchanged for the other overload
  // to refuse.
  return Mask(stringToMask, startIndex, Length(stringToMask) - std::max(startIndex, 0));
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return upper;
}

}  // namespace pelmar::StringExtensions
