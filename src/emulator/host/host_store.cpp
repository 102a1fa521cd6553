#include "emulator/host/host_store.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/logs/remote.h"
#include "platform/device/storage/data_folder.h"

namespace pelmar {
namespace {

constexpr const char* kFileName = "stand-in-host.db";

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS counter (id INTEGER PRIMARY KEY, value INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS players (uuid TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE);
  CREATE TABLE IF NOT EXISTS matches (
      uuid TEXT PRIMARY KEY, record TEXT NOT NULL, is_vacant INTEGER NOT NULL, deadline INTEGER);
  CREATE INDEX IF NOT EXISTS deadlines ON matches (deadline);
  CREATE TABLE IF NOT EXISTS seats (
      player TEXT, match_uuid TEXT, is_hidden INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player, match_uuid));
  CREATE TABLE IF NOT EXISTS notices (number INTEGER PRIMARY KEY, player TEXT NOT NULL, message TEXT NOT NULL);
)";

constexpr int kLongestList = 200;
/// A host that falls further behind than this misses pushes, and its module catches up by polling.
constexpr int kNoticesKept = 200;

std::string Ticks(DateTime time) { return std::to_string(time.time_since_epoch().count()); }

Option<StoredMatch> ReadMatch(const std::string& record) {
  try {
    return StoredMatch::FromJson(ParseJson(record));
  } catch (const std::exception& error) {
    Remote::Log("HostStore", "Unreadable match", ExceptionExtensions::Log(error));
    return Nothing;
  }
}

}  // namespace

HostStore::HostStore() : _database(Database::InMemory(kSchema)) {}

HostStore::HostStore(const DataFolder& folder) : _database(Database::Open(folder / kFileName, kSchema)) {}

std::string HostStore::NewUuid() {
  const auto rows =
      _database.Query("INSERT INTO counter VALUES (0, 1) ON CONFLICT DO UPDATE SET value = value + 1 RETURNING value");
  return fmt::format("{0:08x}-0000-4000-8000-{0:012x}", std::stoul(rows.at(0).at(0)));
}

Option<User> HostStore::FindUserNamed(const std::string& username) {
  return QueryUser("SELECT uuid, name FROM players WHERE name = ?", username);
}

Option<User> HostStore::FindUser(const std::string& uuid) {
  return QueryUser("SELECT uuid, name FROM players WHERE uuid = ?", uuid);
}

void HostStore::AddUser(const User& user) {
  _database.Execute("INSERT INTO players VALUES (?, ?)", {user.Uuid, user.Username});
}

Option<StoredMatch> HostStore::FindMatch(const std::string& uuid) {
  auto found = QueryMatches("SELECT record FROM matches WHERE uuid = ?", {uuid});
  if (found.empty()) return Nothing;
  return std::move(found.front());
}

void HostStore::SaveMatch(const StoredMatch& match) {
  const auto& form = match.Form;
  const bool isVacant = match.IsActive() && form.Players.size() == 1;
  const auto deadline = match.IsActive() && match.IsBlitz() ? Ticks(form.ExpireTime) : "";
  _database.Execute("INSERT OR REPLACE INTO matches VALUES (?, ?, ?, NULLIF(?, ''))",
                    {form.Uuid, DumpJson(match.ToJson()), isVacant ? "1" : "0", deadline});
  for (const auto& player : form.Players) {
    _database.Execute("INSERT OR IGNORE INTO seats (player, match_uuid) VALUES (?, ?)", {player.Uuid(), form.Uuid});
  }
}

void HostStore::HideMatch(const std::string& matchUuid, const std::string& playerUuid) {
  _database.Execute("UPDATE seats SET is_hidden = 1 WHERE player = ? AND match_uuid = ?", {playerUuid, matchUuid});
}

std::vector<StoredMatch> HostStore::MatchesOf(const std::string& playerUuid) {
  return QueryMatches(
      "SELECT record FROM seats JOIN matches ON uuid = match_uuid WHERE player = ? AND NOT is_hidden "
      "ORDER BY uuid DESC LIMIT ?",
      {playerUuid, std::to_string(kLongestList)});
}

std::vector<StoredMatch> HostStore::VacantMatches() {
  return QueryMatches("SELECT record FROM matches WHERE is_vacant ORDER BY uuid", {});
}

std::vector<StoredMatch> HostStore::OverdueMatches(DateTime now) {
  return QueryMatches("SELECT record FROM matches WHERE deadline < ?", {Ticks(now)});
}

void HostStore::Post(const std::string& playerUuid, const TopicMessage& message) {
  _database.Execute("INSERT INTO notices (player, message) VALUES (?, ?)", {playerUuid, message.ToJson()});
  _database.Execute("DELETE FROM notices WHERE number <= ?", {std::to_string(LastNoticeNumber() - kNoticesKept)});
}

std::vector<HostStore::Notice> HostStore::NoticesAfter(std::int64_t number, const std::string& playerUuid) {
  const auto rows =
      _database.Query("SELECT number, message FROM notices WHERE number > ? AND player = ? ORDER BY number",
                      {std::to_string(number), playerUuid});
  std::vector<Notice> notices;
  for (const auto& row : rows) {
    if (const auto message = TopicMessage::FromJson(row.at(1))) notices.push_back({std::stoll(row.at(0)), *message});
  }
  return notices;
}

std::int64_t HostStore::LastNoticeNumber() {
  return std::stoll(_database.Query("SELECT IFNULL(MAX(number), 0) FROM notices").at(0).at(0));
}

Option<User> HostStore::QueryUser(std::string_view sql, const std::string& argument) {
  const auto rows = _database.Query(sql, {argument});
  if (rows.empty()) return Nothing;
  return User{.Uuid = rows[0].at(0), .Username = rows[0].at(1)};
}

std::vector<StoredMatch> HostStore::QueryMatches(std::string_view sql, Database::Arguments arguments) {
  std::vector<StoredMatch> matches;
  for (const auto& row : _database.Query(sql, arguments)) {
    if (auto match = ReadMatch(row.at(0))) matches.push_back(std::move(*match));
  }
  return matches;
}

}  // namespace pelmar
