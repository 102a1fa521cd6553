#include "platform/device/storage/files.h"

#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "platform/device/file_descriptor.h"
#include "platform/runtime/console.h"

namespace pelmar {
namespace {

namespace fs = std::filesystem;

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file.Number()) == 0;
}

fs::path FreeNameBeside(const fs::path& path) {
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.unreadable-{}", path.string(), number);
    if (!fs::exists(fs::symlink_status(name))) return name;
  }
}

}  // namespace

Option<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return Nothing;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return Nothing;
  return bytes;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
  std::string draft = path.string() + ".XXXXXX";
  const FileDescriptor file(mkstemp(draft.data()));
  if (file.IsOpen() && WriteAll(file, bytes) && rename(draft.c_str(), path.c_str()) == 0) return;
  const std::string reason = std::strerror(errno);
  if (file.IsOpen()) unlink(draft.c_str());
  throw IoError(fmt::format("Cannot write {}: {}", path.string(), reason));
}

fs::path SetAside(const fs::path& path, std::string_view reason) {
  fs::path aside = FreeNameBeside(path);
  fs::rename(path, aside);
  Console::LogError(fmt::format("{} cannot be read ({}). It is kept as {}; starting afresh.", path.filename().string(),
                                reason, aside.filename().string()));
  return aside;
}

}  // namespace pelmar
