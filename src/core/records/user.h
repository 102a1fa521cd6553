#pragma once

#include <string>

#include "core/host/data.h"

namespace pelmar {

/// Somebody with an account at the host.
struct User {
  std::string Uuid;
  std::string Username;

  /// The same account, whatever its name is now.
  bool Equals(const User& other) const { return Uuid == other.Uuid; }
  std::string ToString() const;

  /// Fails without "player_uuid".
  static User FromJson(const Json& json);
  Json ToJson() const;
  Data ToData() const;
};

}  // namespace pelmar
