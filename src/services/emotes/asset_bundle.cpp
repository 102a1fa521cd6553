/*
 * Parses a bundle in one pass from front to back. The helpers shorten the same view as they
 * consume it, and a mismatch raises a FormatError through Require. Names and bytes are copied out,
 * so the result does not depend on the downloaded buffer.
 */
#include "services/emotes/asset_bundle.h"

#include <charconv>

#include "platform/runtime/errors.h"

namespace pelmar {
namespace {

constexpr std::string_view kHeading = "pelmar-bundle 1 ";
constexpr size_t kMostAssets = 256;

void Require(bool isWellFormed) {
  if (!isWellFormed) throw FormatError("The download is not an asset bundle");
}

std::string_view Take(std::string_view& rest, size_t count) {
  // Must come first, since remove_prefix beyond the end is undefined.
  Require(count <= rest.size());
  const auto taken = rest.substr(0, count);
  rest.remove_prefix(count);
  return taken;
}

std::string_view TakeUntil(std::string_view& rest, char delimiter) {
  // A missing delimiter makes find return npos, which exceeds the size, so Take rejects it.
  const auto taken = Take(rest, rest.find(delimiter));
  rest.remove_prefix(1);
  return taken;
}

size_t ToCount(std::string_view digits) {
  size_t count = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), count);
  // The whole text must be a number: "12x" stops early, and an empty or overflowing one sets an
  // error.
  Require(error == std::errc() && end == digits.end());
  return count;
}

BundledAsset TakeAsset(std::string_view& rest) {
  // From "3 a\nxyz" come the size 3, the name "a" and the bytes "xyz".
  const size_t size = ToCount(TakeUntil(rest, ' '));
  const auto name = TakeUntil(rest, '\n');
  return {std::string(name), std::string(Take(rest, size))};
}

}  // namespace

AssetBundle AssetBundle::Parse(std::string_view bytes) {
  Require(Take(bytes, kHeading.size()) == kHeading);
  const size_t count = ToCount(TakeUntil(bytes, '\n'));
  Require(count <= kMostAssets);
  AssetBundle bundle;
  while (bundle.Assets.size() < count) bundle.Assets.push_back(TakeAsset(bytes));
  Require(bytes.empty());
  return bundle;
}

}  // namespace pelmar
