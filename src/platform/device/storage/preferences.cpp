/*
 * Keeps text values by key in one database table per store, with numbers turned into text and back
 * on the way. The base class runs the SQL and passes each value through Encode before a write and
 * Decode after a read, which is where the plain and the protected form differ. A database error is
 * logged and reads as absent, while one during a write reaches the caller.
 */
#include "platform/device/storage/preferences.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/device/base64.h"
#include "platform/device/cryptography.h"
#include "platform/device/storage/database.h"
#include "platform/device/storage/files.h"
#include "platform/runtime/console.h"

namespace pelmar {
namespace {

template <class Number>
Number ParseOr(std::string_view text, Number fallback) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be a finite number: "12" gives 12, while "12x", an out-of-range number or
  // a float's "inf" gives the fallback.
  return error == std::errc() && end == text.end() && std::isfinite(number) ? number : fallback;
}

/// Sealed in front of a value, so that it cannot be passed off as another key's.
std::string LabelFor(std::string_view key) { return fmt::format("{}:{}", key.size(), key); }

}  // namespace

Option<std::string> PreferenceStore::Find(std::string_view key) const {
  try {
    auto rows = _database.Query(fmt::format("SELECT value FROM {} WHERE key = ?", _table), {key});
    if (!rows.empty()) return Decode(key, std::move(rows[0][0]));
  } catch (const IoError& error) {
    Console::LogError(fmt::format("Cannot read the preference {}: {}", key, error.what()));
  }
  return Nothing;
}

// Goes through Decode, so a protected value that does not open counts as missing.
bool PreferenceStore::HasKey(std::string_view key) const { return Find(key).IsSomething(); }

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
  return Find(key).GetOrElse(std::move(fallback));
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const { return ParseOr(GetString(key), fallback); }

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  return ParseOr(GetString(key), fallback);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  // REPLACE overwrites the old row only because the table's key column is unique.
  _database.Execute(fmt::format("REPLACE INTO {} (key, value) VALUES (?, ?)", _table), {key, Encode(key, value)});
}

void PreferenceStore::SetInt(std::string_view key, int value) { SetString(key, fmt::to_string(value)); }

void PreferenceStore::SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }

void PreferenceStore::DeleteKey(std::string_view key) {
  _database.Execute(fmt::format("DELETE FROM {} WHERE key = ?", _table), {key});
}

void PreferenceStore::Flush() { _database.Flush(); }

Preferences::Preferences(Database& database) : PreferenceStore(database, "plain") {}

std::string Preferences::Encode(std::string_view, std::string_view value) const { return std::string(value); }

Option<std::string> Preferences::Decode(std::string_view, std::string stored) const { return stored; }

ProtectedPreferences::ProtectedPreferences(Database& database, const SecretBox& box)
    : PreferenceStore(database, "protected"), _box(box) {}

std::string ProtectedPreferences::Encode(std::string_view key, std::string_view value) const {
  // Key "ab" with value "cd" is sealed as "2:abcd", and key "a" with value "bcd" as "1:abcd".
  // Without the length both would be "abcd".
  return Base64::Encode(_box.Seal(LabelFor(key).append(value)));
}

Option<std::string> ProtectedPreferences::Decode(std::string_view key, std::string stored) const {
  const std::string label = LabelFor(key);
  const std::string opened = _box.Open(Base64::Decode(stored).GetOrElse("")).GetOrElse("");
  // A value copied from another key's row may open, but it carries that key's label and is refused
  // here.
  if (!opened.starts_with(label)) return Nothing;
  return opened.substr(label.size());
}

}  // namespace pelmar
