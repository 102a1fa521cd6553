#include "platform/device/storage/database.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/device/storage/files.h"

namespace pelmar {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another copy of the game that is writing.
constexpr int kBusyMilliseconds = 2000;

/// The file is at fault, as opposed to a full disk or another program's lock.
class UnreadableDatabase : public IoError {
 public:
  using IoError::IoError;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

DiskTrouble TroubleOf(sqlite3* connection, int result) {
  switch (result & 0xFF) {
    case SQLITE_FULL:
      return DiskTrouble::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return DiskTrouble::ReadOnly;
    default:
      return pelmar::TroubleOf(sqlite3_system_errno(connection));
  }
}

/// Refused a file that it may not write, SQLite tries to read it instead, and then tells only why that failed.
DiskTrouble TroubleOpening(const std::string& location, sqlite3* connection, int result) {
  const fs::path folder = fs::path(location).parent_path();
  if (result == SQLITE_CANTOPEN && access(folder.c_str(), W_OK) != 0) return pelmar::TroubleOf(errno);
  return TroubleOf(connection, result);
}

void Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  const std::string reason = sqlite3_errmsg(connection);
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) throw UnreadableDatabase(reason);
  throw IoError(reason, TroubleOf(connection, result));
}

Statement Prepare(sqlite3* connection, std::string_view sql, Database::Arguments arguments) {
  sqlite3_stmt* prepared = nullptr;
  Check(connection, sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
  Statement statement(prepared, sqlite3_finalize);
  for (int mark = 1; std::string_view argument : arguments) {
    const char* bytes = argument.empty() ? "" : argument.data();  // A null pointer would bind NULL.
    Check(connection, sqlite3_bind_text64(prepared, mark++, bytes, argument.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  return statement;
}

/// The switch does not wait for another program's lock as other statements do.
void SwitchToWriteAheadLog(sqlite3* connection) {
  for (int waited = 0;; waited += sqlite3_sleep(1)) {
    const int result =
        sqlite3_exec(connection, "PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (result != SQLITE_BUSY || waited >= kBusyMilliseconds) return Check(connection, result);
  }
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row(sqlite3_column_count(statement));
  for (int column = 0; std::string & value : row) {
    if (const void* bytes = sqlite3_column_blob(statement, column))
      value.assign(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column));
    ++column;
  }
  return row;
}

/// The journal goes along: it holds the newest writes, and would spoil a fresh file.
void SetAsideWithJournal(const fs::path& file, std::string_view reason) {
  const std::string aside = SetAside(file, reason).string();
  std::error_code absent;
  for (const char* suffix : {"-wal", "-shm"}) fs::rename(file.string() + suffix, aside + suffix, absent);
}

/// So that a first start that failed leaves the folder as it found it, and no empty file to look like a database.
void RemoveIfEmpty(const fs::path& file) {
  std::error_code absent;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path part = file.string() + suffix;
    if (fs::is_regular_file(part, absent) && fs::file_size(part, absent) == 0) fs::remove(part, absent);
  }
}

bool IsBarred(const fs::path& file) {
  return fs::exists(file) && (!fs::is_regular_file(file) || access(file.c_str(), R_OK) != 0);
}

}  // namespace

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

Database Database::Open(const fs::path& file, const std::string& schema) {
  std::error_code absent;
  const bool isFirst = !fs::exists(fs::symlink_status(file, absent));
  try {
    return OpenOrStartAfresh(file, schema);
  } catch (const IoError&) {
    if (isFirst) RemoveIfEmpty(file);
    throw;
  }
}

Database Database::OpenOrStartAfresh(const fs::path& file, const std::string& schema) {
  try {
    if (IsBarred(file)) throw UnreadableDatabase("it cannot be opened");
    return {file.string(), schema};
  } catch (const UnreadableDatabase& error) {
    SetAsideWithJournal(file, error.what());
    return {file.string(), schema};
  }
}

Database Database::InMemory(const std::string& schema) { return {":memory:", schema}; }

Database::Database(const std::string& location, const std::string& schema) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(location.c_str(), &connection);
  _connection.reset(connection);
  if (result != SQLITE_OK)
    throw IoError(fmt::format("Cannot open {}: {}", location, sqlite3_errstr(result)),
                  TroubleOpening(location, connection, result));
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  CheckIntegrity();
  SwitchToWriteAheadLog(connection);
  ApplySchema(schema);
}

void Database::CheckIntegrity() {
  // Closing a damaged file must leave it and its journal as they were found.
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (Query("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}}) throw UnreadableDatabase("it is damaged");
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::ApplySchema(const std::string& schema) {
  const int result = sqlite3_exec(_connection.get(), schema.c_str(), nullptr, nullptr, nullptr);
  if (result == SQLITE_ERROR) throw UnreadableDatabase(sqlite3_errmsg(_connection.get()));
  Check(_connection.get(), result);
}

void Database::Execute(std::string_view sql, Arguments arguments) { Query(sql, arguments); }

std::vector<Database::Row> Database::Query(std::string_view sql, Arguments arguments) {
  const Statement statement = Prepare(_connection.get(), sql, arguments);
  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(ReadRow(statement.get()));
  Check(_connection.get(), result);
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  Execute("BEGIN IMMEDIATE");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    if (!sqlite3_get_autocommit(_connection.get())) Execute("ROLLBACK");
    throw;
  }
}

void Database::Flush() { Execute("PRAGMA wal_checkpoint(PASSIVE)"); }

}  // namespace pelmar
