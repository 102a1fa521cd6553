#pragma once

#include "monkey/habitats/habitat.h"
#include "monkey/habitats/opponent.h"

namespace pelmar {

/// An edition that talks to a host, with the host's store and an opponent.
class MultiplayerHabitat : public Habitat {
 public:
  Antics OwnAntics() override;
  Option<GameData> PublishedState() override;
  bool IsMatchOver() override;

 protected:
  MultiplayerHabitat(const std::string& edition, std::uint64_t seed);

  /// Each message of the module, and its text.
  Event<const TopicMessage&, const std::string&> OnSent;

  HostStore& Store() { return _store; }
  /// Of the match that was loaded last.
  const std::string& MatchUuid() const { return _matchUuid; }
  /// Closes whatever lies over the table, if anything does.
  bool UncoverTable(const Screen& screen);

 private:
  void Listen();
  void LetOpponentPlay();

  HostStore _store;
  Opponent _opponent;
  std::string _userUuid;
  std::string _matchUuid;
  std::int64_t _opponentsFrame = 0;
  Subscriptions _subscriptions;
};

}  // namespace pelmar
