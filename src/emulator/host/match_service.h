#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "emulator/host/referee.h"
#include "match/forms/topic_message_emote.h"

namespace pelmar {

class HostStore;

/// The stand-in host's matches, as one player may use them. Every change is one transaction, and is pushed to both
/// players. A refusal is a TopicMessageException.
class MatchService {
 public:
  MatchService(HostStore& store, std::string playerUuid) : _store(store), _playerUuid(std::move(playerUuid)) {}

  const std::string& PlayerUuid() const { return _playerUuid; }

  StoredMatch Get(const std::string& matchUuid) const;
  std::vector<StoredMatch> List() const;

  StoredMatch Create(int mask, const std::string& opponentUuid);
  /// Takes the vacant seat of such a match, or else starts one for somebody else to join.
  StoredMatch JoinRandom(int mask);
  /// Challenges the same opponent to the same game, or accepts the challenge if he was first.
  StoredMatch Rematch(const std::string& matchUuid);

  void Accept(const std::string& matchUuid);
  void Write(const std::string& matchUuid, Referee::Write write, const TopicMessageMultiplayerMatch& copy);
  void ResetTimer(const std::string& matchUuid);
  /// Like Close, leaves a match that is over as it ended, and pushes nothing.
  void Quit(const std::string& matchUuid);
  /// Ends the match in this player's favour, as the host may for a reason of its own.
  void Close(const std::string& matchUuid, MultiplayerMatchStatus how);
  void Mute(const std::string& matchUuid);
  void SendEmote(const std::string& matchUuid, const OutgoingTopicMessageEmote& emote);
  /// A match that is still being played stays in the list.
  void Hide(const std::string& matchUuid);

  /// Ends every blitz match that has run out, whoever plays it.
  void ExpireOverdueMatches();

 private:
  StoredMatch Atomically(const std::function<StoredMatch()>& work);
  void Change(const std::string& matchUuid, const std::function<void(StoredMatch&)>& change);
  void ChangeWhileActive(const std::string& matchUuid, const std::function<void(StoredMatch&)>& change);
  StoredMatch Start(int mask, const Option<Player>& challenged);
  StoredMatch TakeAnySeat(int mask);
  StoredMatch MeetOrStartRematch(StoredMatch played);
  StoredMatch Commit(StoredMatch match);

  HostStore& _store;
  std::string _playerUuid;
};

}  // namespace pelmar
