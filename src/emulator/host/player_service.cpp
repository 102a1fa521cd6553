/*
 * Finds or opens accounts by name and turns an account into a player for a match, refusing a bad
 * name and an unknown uuid alike as not found.
 */
#include "emulator/host/player_service.h"

#include <algorithm>

#include "emulator/host/host_store.h"
#include "emulator/host/refusal.h"

namespace pelmar::PlayerService {
namespace {

bool BelongsInName(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

bool IsWellFormed(const std::string& username) {
  return !username.empty() && username.size() <= kLongestUsername && std::ranges::all_of(username, BelongsInName);
}

TopicMessageException NoSuchPlayer() { return Refusal(TopicMessageExceptionType::NotFound, "There is no such player"); }

}  // namespace

User Lookup(HostStore& store, const std::string& username) {
  if (!IsWellFormed(username)) throw NoSuchPlayer();
  // Search and insertion share a transaction, so two hosts cannot both add the same new name.
  store.Transaction([&] {
    if (!store.FindUserNamed(username)) store.AddUser({.Uuid = store.NewUuid(), .Username = username});
  });
  // Gives the spelling first stored: after "Anna" was added, "anna" returns "Anna".
  return *store.FindUserNamed(username);
}

Player Newcomer(HostStore& store, const std::string& uuid) {
  const auto user = store.FindUser(uuid);
  if (!user) throw NoSuchPlayer();
  return {.User = *user, .AccessMask = static_cast<int>(PlayerAccessLevel::Granted)};
}

}  // namespace pelmar::PlayerService
