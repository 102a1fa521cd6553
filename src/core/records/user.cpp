#include "core/records/user.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pelmar {
namespace {

constexpr const char* kUuid = "player_uuid";
constexpr const char* kUsername = "username";

}  // namespace

std::string User::ToString() const { return fmt::format("<User> {0} {1}", Uuid, Username); }

User User::FromJson(const Json& json) {
  const auto uuid = ReadMember<std::string>(json, kUuid);
  if (!uuid) throw FormatError(fmt::format("Required member \"{}\" is missing", kUuid));
  return {*uuid, ReadMember<std::string>(json, kUsername).GetOrElse("")};
}

Json User::ToJson() const { return {{kUuid, Uuid}, {kUsername, Username}}; }

Data User::ToData() const { return Data(ToJson()); }

}  // namespace pelmar
