#pragma once

#include "match/i_match_turn.h"
#include "match/repository/i_match_repository.h"

namespace pelmar {

class CurrentMatch;
class LocalUser;
class MatchLoaderBloc;
class MatchUpdater;

/// Brings the match on screen in line with a turn, sends it, and applies it locally without waiting for the reply.
/// A turn that has nothing to tell, such as one that came from the host, is passed over without a word, and so is any
/// turn of a match that the host has said is over, even before the match on screen says so.
class MatchPublisher {
 public:
  MatchPublisher(CurrentMatch& currentMatch, LocalUser& localUser, IMatchRepository& matchRepository,
                 MatchUpdater& matchUpdater, MatchLoaderBloc& matchLoaderBloc);

  void PublishPartialTurn(const GameTurn& gameTurn);
  void PublishTurn(const GameTurn& gameTurn);
  void PublishCompletedMatch(const GameTurn& gameTurn);

 private:
  /// How one kind of match is brought in line with its turn, and how it is then sent.
  template <class Pair, class Form>
  struct Route {
    Option<Pair> (*Sync)(const Pair&);
    Task<> (IMatchRepository::*Send)(Form);
  };
  using AIRoute = Route<AIMatchTurn, TopicMessageAIMatch>;
  using MultiplayerRoute = Route<MultiplayerMatchTurn, TopicMessageMultiplayerMatch>;

  void SyncAndPublish(const GameTurn& gameTurn, const AIRoute& ai, const MultiplayerRoute& multiplayer);
  /// The host takes no more moves for a match that it has said is over.
  bool IsOverForTheHost(const Match& match) const;
  template <class Pair, class Form>
  void Follow(const Route<Pair, Form>& route, const Pair& matchTurn);
  void Publish(const IMatchTurn& matchTurn, Task<> send);

  CurrentMatch& _currentMatch;
  LocalUser& _localUser;
  IMatchRepository& _matchRepository;
  MatchUpdater& _matchUpdater;
  MatchLoaderBloc& _matchLoaderBloc;
  TaskScope _sends;
};

}  // namespace pelmar
