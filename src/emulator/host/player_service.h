#pragma once

#include <cstddef>
#include <string>

#include "core/records/player.h"

namespace pelmar {

class HostStore;

/// The stand-in host's accounts. There are no passwords: whoever gives a name is that player.
namespace PlayerService {

inline constexpr std::size_t kLongestUsername = 32;

/// Opens the account at its first lookup. A name of anything but letters, digits, "_", "-" and "." is not found.
User Lookup(HostStore& store, const std::string& username);

/// The user as a newcomer to a match. An unknown uuid is not found.
Player Newcomer(HostStore& store, const std::string& uuid);

}  // namespace PlayerService
}  // namespace pelmar
