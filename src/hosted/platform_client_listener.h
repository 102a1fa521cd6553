#pragma once

#include "hosted/game_ready_messenger.h"
#include "platform/runtime/subscription.h"

namespace pelmar {

class ClientInfo;
class LifecycleListener;
class LocalUser;
class MatchLoadMessenger;
class TopicMessage;
struct User;

/// Takes the host's commands, and learns from each who is signed in and on which client.
class PlatformClientListener {
 public:
  PlatformClientListener(ITopicMessageBus& tmb, MatchLoadMessenger& matchLoadMessenger, ClientInfo& clientInfo,
                         LocalUser& localUser, LifecycleListener& lifecycleListener, AppStateLogger& appStateLogger);

  /// Begins to listen, and then to tell the host that it does.
  void Start();

 private:
  void UpdateConfig(const TopicMessage& tm);
  void UpdateLocalUser(const User& user);
  void HandleMessage(const TopicMessage& tm);

  ITopicMessageBus& _tmb;
  MatchLoadMessenger& _matchLoadMessenger;
  ClientInfo& _clientInfo;
  LocalUser& _localUser;
  LifecycleListener& _lifecycleListener;
  AppStateLogger& _appStateLogger;
  Subscription _sub;
  GameReadyMessenger _gameReadyMessenger{_tmb, _appStateLogger};
};

}  // namespace pelmar
