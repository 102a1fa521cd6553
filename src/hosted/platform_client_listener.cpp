/*
 * Receives every message on the game UI topic and turns it into a call on the part of the app
 * concerned. Each message passes through two steps: its session, if it has one, updates the client
 * info and the signed-in user, and then its key selects the command. That order lets a command to
 * load a match run with its sender's user already in place.
 */
#include "hosted/platform_client_listener.h"

#include <fmt/format.h>

#include "core/app/game_pauser.h"
#include "core/app/lifecycle_listener.h"
#include "core/host/i_topic_message_bus.h"
#include "core/logs/app_state_logger.h"
#include "core/logs/remote.h"
#include "core/records/local_user.h"
#include "match/loading/match_load_messenger.h"

namespace pelmar {

PlatformClientListener::PlatformClientListener(ITopicMessageBus& tmb, MatchLoadMessenger& matchLoadMessenger,
                                               ClientInfo& clientInfo, LocalUser& localUser,
                                               LifecycleListener& lifecycleListener, AppStateLogger& appStateLogger)
    : _tmb(tmb),
      _matchLoadMessenger(matchLoadMessenger),
      _clientInfo(clientInfo),
      _localUser(localUser),
      _lifecycleListener(lifecycleListener),
      _appStateLogger(appStateLogger) {}

void PlatformClientListener::Start() {
  // Subscribes before the ready pings begin, since the host may send commands as soon as it hears
  // one.
  _sub = _tmb.IncomingMessages(Topics::kGameUI, Topics::kAny).Subscribe([this](const TopicMessage& tm) {
    UpdateConfig(tm);
    HandleMessage(tm);
  });
  _gameReadyMessenger.Start();
}

void PlatformClientListener::UpdateConfig(const TopicMessage& tm) {
  const auto& session = tm.Session();
  if (!session) return;
  _clientInfo.Set(*session);
  // A session without a user uuid still updates the client info, but leaves the present user
  // signed in.
  if (!session->LocalUserUuid.empty()) UpdateLocalUser({session->LocalUserUuid, session->LocalUserUsername});
}

void PlatformClientListener::UpdateLocalUser(const User& user) {
  // Sessions repeat the same user from message to message, so only a change signs in. A new
  // username under the same uuid counts as one.
  if (_localUser.Uuid() == user.Uuid && _localUser.Username() == user.Username) return;
  _appStateLogger.Log("USER_UUID: " + user.Uuid);
  _localUser.SignIn(user);
}

void PlatformClientListener::HandleMessage(const TopicMessage& tm) {
  _appStateLogger.Log(fmt::format("TM: {} {}", tm.TopicKeyPair(), tm.MatchUuid()));
  const std::string key = tm.Key();
  // The reply carries the request's id, by which the host can match it to its ping.
  if (key == "PING") return _tmb.SendMessage({Topics::kGameUI, "ACK", {.ReplyId = tm.RequestId()}});
  if (key == "APP_RESUMED") return _lifecycleListener.OnPlatformClientAppResumed();
  if (key == "LOG_APP_STATE") return Remote::Log(*this, "ForceLog", "");
  if (key == "FOCUS_GAME") return GamePauser::Resume();
  if (key == "UNFOCUS_GAME") return GamePauser::Pause();
  // The messenger knows its own keys, and ignores the rest.
  _matchLoadMessenger.HandleLoadMatchMessage(tm);
}

}  // namespace pelmar
