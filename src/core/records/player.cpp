/*
 * Converts players to and from JSON, prints them, and copies them with a new score or status.
 */
#include "core/records/player.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/enum_names.h"

namespace pelmar {

std::string ToString(PlayerInMatchStatus status) {
  return NameByValue(status, {"InProgress", "Quit", "Won", "Lost", "Tied", "TimeExpired", "Declined", "DeclinedOn",
                              "Blocked", "QuitOn", "TimeExpiredOn"});
}

Player Player::CopyWith(const Option<int>& score, const Option<PlayerInMatchStatus>& status) const {
  // The access mask is not passed on, so a caller that needs it must set it on the copy.
  return {.User = User, .Status = status.GetOrElse(Status), .Score = score.GetOrElse(Score)};
}

std::string Player::ToString() const {
  return fmt::format("<Player> {0} {1} {2}", User.ToString(), pelmar::ToString(Status), Score);
}

Player Player::FromJson(const Json& json) {
  // A missing status falls back to 0, which is InProgress, and a missing score or mask to 0.
  return {.User = pelmar::User::FromJson(json),
          .Status = PlayerInMatchStatus{ReadMember<int>(json, "status").GetOrElse(0)},
          .Score = ReadMember<int>(json, "score").GetOrElse(0),
          .AccessMask = ReadMember<int>(json, "access_mask").GetOrElse(0)};
}

Json Player::ToJson() const {
  // The player's members join the user's in one flat object, the shape that FromJson reads; the
  // access mask is not added here.
  Json json = User.ToJson();
  json["status"] = static_cast<int>(Status);
  json["score"] = Score;
  return json;
}

}  // namespace pelmar
