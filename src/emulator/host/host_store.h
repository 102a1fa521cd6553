#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/host/topic_message.h"
#include "emulator/host/stored_match.h"
#include "platform/device/storage/database.h"

namespace pelmar {

class DataFolder;

/// The players and matches of the stand-in host, and the messages waiting for its players. Hosts that share a store,
/// or the folder of one, play each other. Every failure of the file is an IoError.
class HostStore {
 public:
  /// A message for one player. Numbers rise in the order of posting.
  struct Notice {
    std::int64_t Number;
    TopicMessage Message;
  };

  /// In memory.
  HostStore();
  explicit HostStore(const DataFolder& folder);

  /// No other host reads a part of what `work` writes, or writes in between.
  void Transaction(const std::function<void()>& work) { _database.Transaction(work); }

  /// Counted, not drawn: games started with one seed draw the same numbers.
  std::string NewUuid();

  /// Names are compared without regard to case.
  Option<User> FindUserNamed(const std::string& username);
  Option<User> FindUser(const std::string& uuid);
  void AddUser(const User& user);

  Option<StoredMatch> FindMatch(const std::string& uuid);
  void SaveMatch(const StoredMatch& match);
  void HideMatch(const std::string& matchUuid, const std::string& playerUuid);
  /// Those that the player has not hidden, newest first, and no more than fit one message.
  std::vector<StoredMatch> MatchesOf(const std::string& playerUuid);
  /// Active matches with a vacant seat, oldest first.
  std::vector<StoredMatch> VacantMatches();
  /// Active blitz matches whose turn ran out before `now`.
  std::vector<StoredMatch> OverdueMatches(DateTime now);

  void Post(const std::string& playerUuid, const TopicMessage& message);
  std::vector<Notice> NoticesAfter(std::int64_t number, const std::string& playerUuid);
  std::int64_t LastNoticeNumber();

 private:
  Option<User> QueryUser(std::string_view sql, const std::string& argument);
  std::vector<StoredMatch> QueryMatches(std::string_view sql, Database::Arguments arguments);

  Database _database;
};

}  // namespace pelmar
