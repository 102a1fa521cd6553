// SQLite, which only the preferences use: they are opened on a thread of their own at the start.

#include <cstdarg>

#include <sqlite3.h>

#include "platform/device/libraries/loaded_library.h"

namespace pelmar {

// Loading waits for the first SQLite call, whichever function that is, and runs on the thread that
// makes it. If it fails, the handle stays null and calls through here throw an Error; a caller
// that checks only result codes does not see that.
const LoadedLibrary& Sqlite() {
  static const LoadedLibrary library("libsqlite3.so.0");
  return library;
}

}  // namespace pelmar

// The look-up goes through the library's own handle, which covers the library and what it depends
// on. So it finds SQLite's function and not the one of the same name defined below, which would
// otherwise call itself without end.
#define PELMAR_THROUGH(function) pelmar::Forward<&function>(pelmar::Sqlite(), #function)

extern "C" {

int sqlite3_open(const char* file, sqlite3** connection) { return PELMAR_THROUGH(sqlite3_open)(file, connection); }
int sqlite3_close(sqlite3* connection) { return PELMAR_THROUGH(sqlite3_close)(connection); }
int sqlite3_busy_timeout(sqlite3* connection, int milliseconds) {
  return PELMAR_THROUGH(sqlite3_busy_timeout)(connection, milliseconds);
}
/// Only for the options that take a number and a place for the outcome, as all that the game sets do.
int sqlite3_db_config(sqlite3* connection, int option, ...) {
  // C++ cannot pass a "..." on to another function, so the arguments are read out and given again.
  // They must be read in the caller's order and with the caller's types, an int and then an int*;
  // an option with other arguments would make this undefined.
  va_list rest;
  va_start(rest, option);
  const int value = va_arg(rest, int);
  int* outcome = va_arg(rest, int*);
  va_end(rest);
  // The pointer keeps the variadic type of the declaration, so the call follows the calling
  // convention that SQLite expects.
  return PELMAR_THROUGH(sqlite3_db_config)(connection, option, value, outcome);
}
int sqlite3_exec(sqlite3* connection, const char* sql, int (*callback)(void*, int, char**, char**), void* argument,
                 char** error) {
  return PELMAR_THROUGH(sqlite3_exec)(connection, sql, callback, argument, error);
}
int sqlite3_prepare_v2(sqlite3* connection, const char* sql, int bytes, sqlite3_stmt** statement, const char** tail) {
  return PELMAR_THROUGH(sqlite3_prepare_v2)(connection, sql, bytes, statement, tail);
}
// The release pointer goes on untouched, so SQLite's special values SQLITE_STATIC and
// SQLITE_TRANSIENT keep their meaning.
int sqlite3_bind_text64(sqlite3_stmt* statement, int mark, const char* text, sqlite3_uint64 bytes,
                        void (*release)(void*), unsigned char encoding) {
  return PELMAR_THROUGH(sqlite3_bind_text64)(statement, mark, text, bytes, release, encoding);
}
int sqlite3_step(sqlite3_stmt* statement) { return PELMAR_THROUGH(sqlite3_step)(statement); }
int sqlite3_column_count(sqlite3_stmt* statement) { return PELMAR_THROUGH(sqlite3_column_count)(statement); }
const void* sqlite3_column_blob(sqlite3_stmt* statement, int column) {
  return PELMAR_THROUGH(sqlite3_column_blob)(statement, column);
}
int sqlite3_column_bytes(sqlite3_stmt* statement, int column) {
  return PELMAR_THROUGH(sqlite3_column_bytes)(statement, column);
}
int sqlite3_finalize(sqlite3_stmt* statement) { return PELMAR_THROUGH(sqlite3_finalize)(statement); }
int sqlite3_get_autocommit(sqlite3* connection) { return PELMAR_THROUGH(sqlite3_get_autocommit)(connection); }
const char* sqlite3_errmsg(sqlite3* connection) { return PELMAR_THROUGH(sqlite3_errmsg)(connection); }
// Needs a result code and no connection, unlike sqlite3_errmsg.
const char* sqlite3_errstr(int result) { return PELMAR_THROUGH(sqlite3_errstr)(result); }
int sqlite3_system_errno(sqlite3* connection) { return PELMAR_THROUGH(sqlite3_system_errno)(connection); }
int sqlite3_sleep(int milliseconds) { return PELMAR_THROUGH(sqlite3_sleep)(milliseconds); }

}  // extern "C"
