#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "platform/device/graphics/pixel_size.h"
#include "platform/runtime/ambient.h"
#include "platform/runtime/option.h"
#include "platform/runtime/time.h"
#include "platform/ui/drawing/picture.h"

namespace pelmar {

/// Keeps the drawings that were slow to rasterise as plain pixels in the user's cache, so that the next start reads
/// them in a fraction of the time. What is kept is tied to the drawing's text and to its size, so edited art or
/// another window size is rasterised afresh; a file that a kill cut short, or that was spoilt otherwise, is not
/// believed. While one exists, the sprite rasterizers use it.
class RasterStore : public Ambient<RasterStore> {
 public:
  /// Most drawings take a tenth of that; only the large ones, such as the menu's art, are kept.
  static constexpr TimeSpan kWorthKeeping = std::chrono::milliseconds(2);
  /// Beyond this many, the folder is emptied before another is kept.
  static constexpr std::size_t kMostFiles = 64;

  /// Within the user's cache folder, or nothing when there is no home folder.
  static Option<std::filesystem::path> DefaultFolder(std::string_view program);

  explicit RasterStore(std::filesystem::path folder, TimeSpan worthKeeping = kWorthKeeping);

  bool IsWorthKeeping(TimeSpan rasterising) const { return rasterising >= _worthKeeping; }

  Option<Picture> Find(std::string_view name, std::string_view drawing, PixelSize size);
  /// Never fails: without a place to keep it, the drawing is only rasterised again next time.
  void Keep(std::string_view name, std::string_view drawing, const Picture& picture);

 private:
  std::string FileNameOf(std::string_view name, std::string_view drawing, PixelSize size) const;
  std::set<std::string>& Files();

  std::filesystem::path _folder;
  TimeSpan _worthKeeping;
  /// Read once, so that a drawing that was never kept costs no look at the disk.
  Option<std::set<std::string>> _files;
};

}  // namespace pelmar
