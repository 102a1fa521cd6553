/*
 * Reads asset files from one folder, which is looked for at the first Read and kept for the rest
 * of the run.
 */
#include "platform/device/graphics/assets.h"

#include <filesystem>

#include "platform/device/storage/files.h"

namespace pelmar::Assets {
namespace {

/// Far more than any of the game's drawings takes.
constexpr size_t kLargestAsset = size_t{1} << 20;

std::filesystem::path FindFolder() {
  std::error_code ignored;
  const auto installed =
      std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / PELMAR_INSTALLED_ASSETS;
  // If the program's link cannot be read, its path is empty, and a relative installed folder then
  // falls back to the source tree.
  return installed.is_absolute() && is_directory(installed, ignored) ? installed : PELMAR_SOURCE_ASSETS;
}

}  // namespace

Option<std::string> Read(std::string_view name) {
  static const std::filesystem::path kFolder = FindFolder();
  return ReadFile(kFolder / name, kLargestAsset);
}

}  // namespace pelmar::Assets
