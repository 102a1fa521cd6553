/*
 * Finds a user by name with one request to the host over the topic message bus, then reduces the
 * player in the reply to its user.
 */
#include "emulator/repositories/proxy_user_repository.h"

#include <nlohmann/json.hpp>

#include "core/host/i_topic_message_bus.h"

namespace pelmar {
namespace {

TopicMessage LookupOf(const std::string& username) {
  return {"CLIENT.PLAYER", "LOOKUP", {.Data = Data(Json{{"username", username}})}};
}

}  // namespace

ProxyUserRepository::UserWrapper ProxyUserRepository::UserWrapper::FromJson(const Json& json) {
  const Json* player = FindMember(json, "player");
  return player ? UserWrapper{Player::FromJson(*player)} : UserWrapper{};
}

Task<Option<User>> ProxyUserRepository::Lookup(std::string username) {
  auto answer = _tmb.RequestReply(LookupOf(username));
  const auto reply = co_await answer;
  // A refusal has to be thrown before the data is read, or it could pass for a reply that simply
  // holds no player.
  if (const auto refusal = reply.GetException()) throw TopicMessageException(*refusal);
  co_return reply.GetDataAs<UserWrapper>().Bind(&UserWrapper::player).Map([](const Player& found) {
    return found.User;
  });
}

}  // namespace pelmar
