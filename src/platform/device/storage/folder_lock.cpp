#include "platform/device/storage/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "platform/device/storage/data_folder.h"
#include "platform/device/storage/files.h"

namespace pelmar {
namespace {

/// Not handed on to the programs that this one starts, such as the one that opens a link, which could outlive it.
int OpenLockFile(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  const int reason = errno;
  if (file < 0)
    throw IoError(fmt::format("Cannot make {}: {}", path.string(), std::strerror(reason)), TroubleOf(reason));
  return file;
}

}  // namespace

FolderLock::FolderLock(const DataFolder& folder) : _file(OpenLockFile(folder / kFileName)) {
  if (flock(_file.Number(), LOCK_EX | LOCK_NB) == 0) return;
  const int reason = errno;
  if (reason == EWOULDBLOCK)
    throw IoError(fmt::format("{} is already in use by another window", folder.Path().string()), DiskTrouble::InUse);
  throw IoError(fmt::format("Cannot lock {}: {}", (folder / kFileName).string(), std::strerror(reason)));
}

}  // namespace pelmar
