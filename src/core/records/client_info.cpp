/*
 * Prints the client's details and merges new ones into those already held.
 */
#include "core/records/client_info.h"

#include <fmt/format.h>

namespace pelmar {

std::string ClientInfoState::ToString() const {
  return fmt::format("build:{0} appVersion:{1} udid:{2} product:{3} clientId:{4} clientIp:{5}", AppBuild, AppVersion,
                     Udid, ProductKey, ClientId, ClientIp);
}

void ClientInfo::Set(const ClientInfoState& newState) {
  using State = ClientInfoState;
  if (newState.AppBuild != 0) _state.AppBuild = newState.AppBuild;
  // The list names every text field by member pointer; one left out of it would never be updated.
  // A state with only ClientId set leaves the other five fields alone.
  for (const auto text : {&State::AppVersion, &State::Udid, &State::ProductKey, &State::ClientId, &State::ClientIp}) {
    if (!(newState.*text).empty()) _state.*text = newState.*text;
  }
}

}  // namespace pelmar
