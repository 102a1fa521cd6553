#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/ambient.h"
#include "platform/runtime/option.h"

namespace pelmar {

class Database;
class SecretBox;

/// Every value is kept as text. Reading never fails: what is absent or unreadable gives the fallback.
/// A write that returns survives a kill; one that fails throws IoError.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  Option<std::string> Find(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  /// Always finite.
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);

  /// Makes what was written survive a power cut too.
  void Flush();

 protected:
  PreferenceStore(Database& database, std::string_view table) : _database(database), _table(table) {}

 private:
  virtual std::string Encode(std::string_view key, std::string_view value) const = 0;
  virtual Option<std::string> Decode(std::string_view key, std::string stored) const = 0;

  Database& _database;
  std::string _table;
};

/// The key-value store for what the game remembers, in its plain and its protected form.
class Preferences final : public PreferenceStore, public Ambient<Preferences> {
 public:
  explicit Preferences(Database& database);

 private:
  std::string Encode(std::string_view key, std::string_view value) const override;
  Option<std::string> Decode(std::string_view key, std::string stored) const override;
};

/// Values are encrypted and tied to their keys. One that was changed or moved reads as absent.
class ProtectedPreferences final : public PreferenceStore, public Ambient<ProtectedPreferences> {
 public:
  ProtectedPreferences(Database& database, const SecretBox& box);

 private:
  std::string Encode(std::string_view key, std::string_view value) const override;
  Option<std::string> Decode(std::string_view key, std::string stored) const override;

  const SecretBox& _box;
};

}  // namespace pelmar
