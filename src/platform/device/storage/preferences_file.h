#pragma once

#include "platform/device/cryptography.h"
#include "platform/device/storage/data_folder.h"
#include "platform/device/storage/database.h"
#include "platform/device/storage/preferences.h"

namespace pelmar {

/// Where both forms of the preferences live. They are the current ones for as long as this exists.
class PreferencesFile {
 public:
  static constexpr std::string_view kFileName = "preferences.db";
  static constexpr std::string_view kKeyFileName = "preferences.key";

  /// Throws IoError when not even a fresh file can be made.
  explicit PreferencesFile(const DataFolder& folder);
  /// In memory only.
  PreferencesFile();

  Preferences& Plain() { return _plain; }
  ProtectedPreferences& Protected() { return _protected; }

 private:
  Database _database;
  SecretBox _box;
  Preferences _plain{_database};
  ProtectedPreferences _protected{_database, _box};
};

}  // namespace pelmar
