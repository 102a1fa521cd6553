#pragma once

#include <string>

#include "core/records/user.h"
#include "platform/runtime/option.h"

namespace pelmar {

/// Travels as its number. "On" marks what the opponent did to this player.
enum class PlayerInMatchStatus {
  InProgress,
  Quit,
  Won,
  Lost,
  Tied,
  TimeExpired,
  Declined,
  DeclinedOn,
  Blocked,
  QuitOn,
  TimeExpiredOn,
};

std::string ToString(PlayerInMatchStatus status);

namespace PlayerInMatchStatusExt {

constexpr bool IsWin(PlayerInMatchStatus status) {
  using enum PlayerInMatchStatus;
  return status == Won || status == QuitOn || status == TimeExpiredOn;
}

}  // namespace PlayerInMatchStatusExt

/// The low four bits of a player's access mask.
enum class PlayerAccessLevel {
  Denied = 0,
  Granted = 1,
  Warning = 2,
  Restricted24 = 3,
  Restricted72 = 4,
  Unfetched = 8
};

namespace PlayerAccessMask {

inline constexpr int CheckMask = 15;

constexpr bool IsDeleted(int mask) { return PlayerAccessLevel{mask & CheckMask} == PlayerAccessLevel::Denied; }

}  // namespace PlayerAccessMask

/// One side of a host match.
struct Player {
  pelmar::User User;
  PlayerInMatchStatus Status = PlayerInMatchStatus::InProgress;
  int Score = 0;
  /// Read from the host and never written back.
  int AccessMask = 0;

  const std::string& Uuid() const { return User.Uuid; }
  const std::string& Username() const { return User.Username; }

  /// Copies what is written to the host, so not the access mask.
  Player CopyWith(const Option<int>& score = {}, const Option<PlayerInMatchStatus>& status = {}) const;
  std::string ToString() const;

  static Player FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace pelmar
