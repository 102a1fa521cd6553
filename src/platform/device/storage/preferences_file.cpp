#include "platform/device/storage/preferences_file.h"

#include "platform/device/storage/files.h"

namespace pelmar {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS plain (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS protected (key TEXT PRIMARY KEY, value TEXT NOT NULL);";

std::string LoadOrMakeKey(const std::filesystem::path& file) {
  std::string key = ReadFile(file).GetOrElse("");
  if (SecretBox::IsKey(key)) return key;
  if (std::filesystem::exists(file)) SetAside(file, "it holds no key");
  key = SecretBox::NewKey();
  ReplaceFile(file, key);
  return key;
}

}  // namespace

PreferencesFile::PreferencesFile(const DataFolder& folder)
    : _database(Database::Open(folder / kFileName, kSchema)), _box(LoadOrMakeKey(folder / kKeyFileName)) {}

PreferencesFile::PreferencesFile() : _database(Database::InMemory(kSchema)), _box(SecretBox::NewKey()) {}

}  // namespace pelmar
