#pragma once

#include <string>

namespace pelmar {

/// The topics on which the module and its host talk.
namespace Topics {

inline constexpr const char* kAck = "CLIENT.ACK";
inline constexpr const char* kGameUI = "CLIENT.GAME_UI";
inline constexpr const char* kMatch = "CLIENT.MATCH";
/// As a pattern, stands for every topic or every key.
inline constexpr const char* kAny = "*";

}  // namespace Topics

namespace NatsSubscriptionKey {

/// The subject under which the host's message service addresses one user.
inline std::string GetForUuid(const std::string& uuid) { return "CLIENT." + uuid; }

}  // namespace NatsSubscriptionKey
}  // namespace pelmar
