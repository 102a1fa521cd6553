/*
 * Parses a size by splitting at the first 'x' and demanding that each side be a whole number from
 * 1 to 8192. "540x" fails on its empty height, and "1x2x3" on the "x3" left over.
 */
#include "platform/device/graphics/pixel_size.h"

#include <charconv>

namespace pelmar {
namespace {

constexpr int kLongestSide = 8192;

Option<int> ParseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
  if (error != std::errc() || end != text.end() || side < 1 || side > kLongestSide) return Nothing;
  return side;
}

}  // namespace

Option<PixelSize> ParsePixelSize(std::string_view text) {
  const size_t by = text.find('x');
  if (by == std::string_view::npos) return Nothing;
  const auto width = ParseSide(text.substr(0, by));
  const auto height = ParseSide(text.substr(by + 1));
  if (!width || !height) return Nothing;
  return PixelSize{*width, *height};
}

}  // namespace pelmar
