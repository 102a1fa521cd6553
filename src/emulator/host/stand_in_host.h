#pragma once

#include <cstdint>
#include <string>

#include "core/host/topic_message.h"
#include "core/records/user.h"
#include "emulator/host/match_service.h"
#include "platform/device/host/i_host_channel.h"
#include "platform/runtime/task.h"

namespace pelmar {

/// Plays the host application, and the services behind it, for one module. Two of these on one store, in one process
/// or in two, let their modules play each other.
///
/// A message is dealt with inside `Send`, so what it wrote survives a kill. Answers arrive in the next frame.
class StandInHost final : public IHostChannel {
 public:
  /// How soon a player hears of what the other has done.
  static constexpr TimeSpan kPushInterval = 100ms;

  explicit StandInHost(HostStore& store);

  /// Every text from the module, as it was sent.
  Event<const std::string&> OnHeard;

  void Send(std::string text) override;

  // For a module without the emulator's pages, which do these two for themselves.

  /// Makes that user, who is given an account if need be, the module's local user.
  User SignIn(const std::string& username);
  /// Accepts the match if it is a challenge, and has the module load it.
  void Open(const std::string& matchUuid);

  /// The matches, as the player who is signed in may use them.
  MatchService Matches() { return {_store, _playerUuid}; }

 private:
  TopicMessage Answer(const TopicMessage& tm);
  TopicMessage Handle(const TopicMessage& tm);
  bool HandleAsApp(const TopicMessage& tm);
  TopicMessage Refuse(const TopicMessage& tm, const TopicMessageException& refusal) const;

  void OnMatchLoaded(const std::string& matchUuid);
  void LeaveMatch();
  void DeleteMatch(const std::string& matchUuid);
  void PlayAgain(const std::string& matchUuid);
  void Load(const StoredMatch& match);
  void Command(const char* key, const std::string& matchUuid = "");

  void FollowPlayer(const std::string& playerUuid);
  Task<> WatchStore();
  void PassNoticesOn();
  void Deliver(const TopicMessage& tm);
  Task<> DeliverText(std::string text);

  HostStore& _store;
  std::string _playerUuid;
  std::int64_t _lastNotice = 0;
  std::string _matchOnScreen;
  /// A module ignores "UNLOAD_GAME" while it loads, so until it shows that it has left, a load is undone again.
  bool _isLeaving = false;
  TaskScope _tasks;
};

}  // namespace pelmar
