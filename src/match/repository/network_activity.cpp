/*
 * Keeps one key for each running operation: BeginActivity registers a fresh one, and the
 * Subscription it returns deregisters it.
 */
#include "match/repository/network_activity.h"

#include "platform/runtime/random.h"

namespace pelmar {

Option<NetworkActivity::State> NetworkActivity::MapEventToState(const Event& event) {
  if (const auto* begun = As<Register>(event)) _activeKeys.insert(begun->Key);
  if (const auto* ended = As<Deregister>(event)) _activeKeys.erase(ended->Key);
  // With two operations running, the end of one leaves a key, so the state stays Active.
  return _activeKeys.empty() ? Become<Inactive>() : Become<Active>();
}

Subscription NetworkActivity::BeginActivity() {
  const std::string key = NewGuid();
  PushEvent(Register{key});
  return Subscription([this, key] { PushEvent(Deregister{key}); });
}

}  // namespace pelmar
