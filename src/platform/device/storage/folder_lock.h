#pragma once

#include <string_view>

#include "platform/device/file_descriptor.h"

namespace pelmar {

class DataFolder;

/// Keeps a data folder to one program for as long as that program runs. The system lets go of it when the program
/// ends, however it ends, so a crash never leaves the folder barred. Programs that do not ask for it are not kept out.
class FolderLock {
 public:
  static constexpr std::string_view kFileName = "in-use.lock";

  /// Throws IoError, whose trouble is DiskTrouble::InUse when another program holds the folder.
  explicit FolderLock(const DataFolder& folder);

 private:
  FileDescriptor _file;
};

}  // namespace pelmar
