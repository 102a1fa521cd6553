#pragma once

#include <filesystem>
#include <string_view>

namespace pelmar {

/// The one folder in which the game keeps everything that outlives it.
class DataFolder {
 public:
  /// `name` under $XDG_DATA_HOME, or under ~/.local/share. Throws IoError when the user has neither.
  static std::filesystem::path DefaultPath(std::string_view name);

  /// Makes the folder when it is missing. Throws IoError, also for an empty name.
  explicit DataFolder(const std::filesystem::path& path);

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(std::string_view name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace pelmar
