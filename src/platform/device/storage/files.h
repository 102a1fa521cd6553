#pragma once

/// \file
/// Whole files, read and replaced in one step.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/errors.h"
#include "platform/runtime/option.h"

namespace pelmar {

/// What a player can do about a refusal of the disk.
enum class DiskTrouble {
  Other,
  Full,      ///< Free some space.
  ReadOnly,  ///< The folder, or the whole disk, may not be written by this user.
  InUse,     ///< Another copy of the program holds the folder.
};

/// The trouble behind one of the system's error numbers.
DiskTrouble TroubleOf(int errorNumber);

/// The disk refused something.
class IoError : public Error {
 public:
  explicit IoError(const std::string& message, DiskTrouble trouble = DiskTrouble::Other)
      : Error(message), _trouble(trouble) {}

  DiskTrouble Trouble() const { return _trouble; }

 private:
  DiskTrouble _trouble;
};

/// Nothing when there is no such file, it cannot be read, or it holds more than `mostBytes`: no more than that is ever
/// held in memory, whatever the file claims or becomes while it is read.
Option<std::string> ReadFile(const std::filesystem::path& path, size_t mostBytes);

/// The file is for its owner's eyes only, and a kill leaves it whole, old or new. Throws IoError.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// The same, but a file that is already there stays: of two programs that try at once, the first wins.
void CreateFileOnce(const std::filesystem::path& path, std::string_view bytes);

/// Renames an unreadable file to a name that is not taken, says so on the console, and gives that name.
std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view reason);

}  // namespace pelmar
