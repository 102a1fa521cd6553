/*
 * Opens the database with both tables of preferences and loads the key that seals the protected
 * one, making either when it is missing. A key file without a usable key is set aside and
 * replaced.
 */
#include "platform/device/storage/preferences_file.h"

#include "platform/device/storage/files.h"

namespace pelmar {
namespace {

/// The last statement fails on a file that has tables of these names but of another shape.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS plain (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS protected (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "SELECT key, value FROM plain UNION ALL SELECT key, value FROM protected LIMIT 0;";

std::string ReadOrCreate(const std::filesystem::path& keyFile) {
  if (!std::filesystem::exists(keyFile)) CreateFileOnce(keyFile, SecretBox::NewKey());
  // Read back even after creating it, since another program may have got there first and both must
  // use the same key.
  return ReadFile(keyFile, SecretBox::kKeyBytes).GetOrElse("");
}

std::string LoadOrMakeKey(const std::filesystem::path& keyFile) {
  if (std::string key = ReadOrCreate(keyFile); SecretBox::IsKey(key)) return key;
  SetAside(keyFile, "it holds no key");
  return ReadOrCreate(keyFile);
}

}  // namespace

PreferencesFile::PreferencesFile(const DataFolder& folder)
    : _database(Database::Open(folder / kFileName, kSchema)), _box(LoadOrMakeKey(folder / kKeyFileName)) {}

// A new key each time is enough, as the database it seals ends with this object.
PreferencesFile::PreferencesFile() : _database(Database::InMemory(kSchema)), _box(SecretBox::NewKey()) {}

}  // namespace pelmar
