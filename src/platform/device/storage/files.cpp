/*
 * Reads whole files up to a size limit, and writes them by filling a draft beside the target,
 * syncing it and only then giving it the target's name. The two ways of writing share that path
 * and differ in the last step, which either replaces the target or lets an existing one stay. When
 * a write fails, the system's error number is sorted into a kind of trouble that travels with the
 * exception.
 */
#include "platform/device/storage/files.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "platform/device/file_descriptor.h"
#include "platform/runtime/console.h"

namespace pelmar {
namespace {

namespace fs = std::filesystem;

// A write may take only part of the bytes or be interrupted by a signal, so the loop goes on with
// what is left.
bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file.Number()) == 0;
}

bool MoveOver(const char* draft, const char* path) { return rename(draft, path) == 0; }

/// On a file system without hard links the last writer wins.
bool MoveUnlessTaken(const char* draft, const char* path) {
  // EEXIST counts as success although these bytes were dropped, so a caller must read the file to
  // learn which ones won.
  return link(draft, path) == 0 || errno == EEXIST || MoveOver(draft, path);
}

void WriteThroughDraft(const fs::path& path, std::string_view bytes, decltype(MoveOver) move) {
  // The draft lies in the target's own folder because rename and link cannot cross file systems.
  std::string draft = path.string() + ".XXXXXX";
  const FileDescriptor file(mkstemp(draft.data()));
  const bool isInPlace = file.IsOpen() && WriteAll(file, bytes) && move(draft.c_str(), path.c_str());
  // Saved before unlink can overwrite it.
  const int reason = errno;
  // After a link this removes the spare name; after a rename the draft's name is already gone.
  if (file.IsOpen()) unlink(draft.c_str());
  if (!isInPlace)
    throw IoError(fmt::format("Cannot write {}: {}", path.string(), std::strerror(reason)), TroubleOf(reason));
}

fs::path FreeNameBeside(const fs::path& path) {
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.unreadable-{}", path.string(), number);
    // The link itself is looked at, so a dangling one also counts as taken.
    if (!fs::exists(fs::symlink_status(name))) return name;
  }
}

}  // namespace

DiskTrouble TroubleOf(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
      return DiskTrouble::Full;
    case EACCES:
    case EPERM:
    case EROFS:
      return DiskTrouble::ReadOnly;
    default:
      return DiskTrouble::Other;
  }
}

Option<std::string> ReadFile(const fs::path& path, size_t mostBytes) {
  // Not blocking, so that a pipe in the file's place is refused rather than waited on.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return Nothing;
  if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) return Nothing;
  // One byte more than the file holds tells whether it has grown since.
  std::string bytes(static_cast<size_t>(status.st_size) + 1, '\0');
  size_t held = 0;
  while (held <= mostBytes) {
    // With a limit of 16, a file of 10 bytes gets a buffer of 11. If it grows and fills that, the
    // buffer becomes min(22, 17) = 17, and holding 17 bytes ends the loop with Nothing.
    if (held == bytes.size()) bytes.resize(std::min(bytes.size() * 2, mostBytes + 1));
    const ssize_t count = read(file.Number(), bytes.data() + held, bytes.size() - held);
    if (count == 0) return std::move(bytes.erase(held));
    if (count > 0) held += count;
    if (count < 0 && errno != EINTR) return Nothing;
  }
  return Nothing;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) { WriteThroughDraft(path, bytes, MoveOver); }

void CreateFileOnce(const fs::path& path, std::string_view bytes) { WriteThroughDraft(path, bytes, MoveUnlessTaken); }

fs::path SetAside(const fs::path& path, std::string_view reason) {
  fs::path aside = FreeNameBeside(path);
  fs::rename(path, aside);
  Console::LogError(fmt::format("{} cannot be read ({}). It is kept as {}; starting afresh.", path.filename().string(),
                                reason, aside.filename().string()));
  return aside;
}

}  // namespace pelmar
