#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/device/graphics/pixel_size.h"
#include "platform/runtime/ambient.h"
#include "platform/runtime/option.h"
#include "platform/runtime/time.h"
#include "platform/ui/drawing/picture.h"

namespace pelmar {

/// Keeps the pictures that the first screen took longest to make, its art and its texts, as plain pixels in the
/// user's cache, so that the next start reads them in a fraction of the time. What is kept is tied to all that made
/// it (a drawing's text, a text's font and style) and to its size, so edited art or another window size is made
/// afresh; a file that a kill cut short, or that was spoilt otherwise, is not believed. While one exists, the sprite
/// rasterizers and the typeface use it. It reads what it holds on a thread of its own from the moment it is made, so
/// that the pictures are ready, and their memory in place, by the time the window has opened.
class RasterStore : public Ambient<RasterStore> {
 public:
  /// Reading a small file takes about as long as the smallest icons take to draw.
  static constexpr TimeSpan kWorthKeeping = std::chrono::microseconds(100);
  /// Beyond this many, the folder is emptied before another is kept.
  static constexpr std::size_t kMostFiles = 128;

  /// Within the user's cache folder, or nothing when there is no home folder.
  static Option<std::filesystem::path> DefaultFolder(std::string_view program);

  explicit RasterStore(std::filesystem::path folder, TimeSpan worthKeeping = kWorthKeeping);
  ~RasterStore();

  bool IsWorthKeeping(TimeSpan rasterising) const { return !_isSealed && rasterising >= _worthKeeping; }
  /// Keeps nothing more: once the first screen is whole, what is drawn next does not hold up a start.
  void Seal();

  /// What `make` gives, unless the current store has kept it; then it is kept if it took long. `recipe` is all that
  /// decides the picture besides its size.
  static Option<Picture> MadeOrKept(std::string_view name, std::string_view recipe, PixelSize size,
                                    const std::function<Option<Picture>()>& make);

  Option<Picture> Find(std::string_view name, std::string_view drawing, PixelSize size);
  /// Never fails: without a place to keep it, the drawing is only rasterised again next time.
  void Keep(std::string_view name, std::string_view drawing, const Picture& picture);

 private:
  struct Kept {
    std::set<std::string> Files;
    /// By file name: each picture that the folder held at the start, or nothing where it was not believed.
    std::map<std::string, Option<Picture>, std::less<>> Pictures;
  };

  static Kept ReadAll(const std::filesystem::path& folder);
  std::string FileNameOf(std::string_view name, std::string_view drawing, PixelSize size) const;
  /// Waits for the reading to finish the first time.
  Kept& Files();

  std::filesystem::path _folder;
  TimeSpan _worthKeeping;
  bool _isSealed = false;
  /// Read once, so that a drawing that was never kept costs no look at the disk.
  std::future<Kept> _reading;
  Option<Kept> _kept;
};

}  // namespace pelmar
