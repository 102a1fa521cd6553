/*
 * Finds a per-user place for the game's data from the environment, and turns a chosen path into an
 * absolute folder that exists, throwing IoError when either fails.
 */
#include "platform/device/storage/data_folder.h"

#include <cstdlib>

#include <fmt/format.h>

#include "platform/device/storage/files.h"

namespace pelmar {
namespace {

namespace fs = std::filesystem;

fs::path PathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

fs::path DataFolder::DefaultPath(std::string_view name) {
  // A relative value is passed over, since it would mean a different folder for each working
  // directory.
  if (const auto data = PathIn("XDG_DATA_HOME"); data.is_absolute()) return data / name;
  if (const auto home = PathIn("HOME"); home.is_absolute()) return home / ".local/share" / name;
  throw IoError("There is no home folder to keep the game's data in; name one with --data-dir");
}

DataFolder::DataFolder(const fs::path& path) {
  if (path.empty()) throw IoError("The data folder's name is empty; name one with --data-dir");
  std::error_code error;
  // Fixed as absolute now, so that a later change of the working directory cannot move the folder.
  _path = fs::absolute(path, error);
  if (!error) fs::create_directories(_path, error);
  if (error)
    throw IoError(fmt::format("Cannot use {} as the data folder: {}", path.string(), error.message()),
                  TroubleOf(error.value()));
}

}  // namespace pelmar
