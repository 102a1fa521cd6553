#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmar {

/// One file of an `AssetBundle`.
struct BundledAsset {
  std::string Name;
  std::string Bytes;
};

/// Named files from the emotes store: data, never code. A heading counts them, and each gives its size and name.
///
///     pelmar-bundle 1 <count>\n
///     <size> <name>\n<bytes>     once for each asset
struct AssetBundle {
  /// Raises a FormatError for anything else, down to a byte too many.
  static AssetBundle Parse(std::string_view bytes);

  std::vector<BundledAsset> Assets;
};

}  // namespace pelmar
