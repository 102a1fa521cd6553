#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace pelmar {

/// A SQLite database whose values are all bytes. Each statement outside a transaction is atomic under a kill.
/// Every failure is an IoError.
class Database {
 public:
  /// What the statement's `?` marks stand for. Outside text goes here, never into the statement.
  using Arguments = std::initializer_list<std::string_view>;
  using Row = std::vector<std::string>;

  /// `schema` runs at every opening, so it says "IF NOT EXISTS". An unreadable file is set aside for a fresh one. A
  /// file that this call made is taken away again when it fails, as long as nothing could be written in it.
  static Database Open(const std::filesystem::path& file, const std::string& schema);
  static Database InMemory(const std::string& schema);

  void Execute(std::string_view sql, Arguments arguments = {});
  std::vector<Row> Query(std::string_view sql, Arguments arguments = {});

  /// Keeps all that `work` writes or, when it throws, none of it.
  void Transaction(const std::function<void()>& work);

  /// Makes what was written survive a power cut too.
  void Flush();

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };

  static Database OpenOrStartAfresh(const std::filesystem::path& file, const std::string& schema);
  Database(const std::string& location, const std::string& schema);
  void ApplySchema(const std::string& schema);
  void CheckIntegrity();

  std::unique_ptr<sqlite3, Close> _connection;
};

}  // namespace pelmar
