#pragma once

#include <string>

#include "match/blocs/match_loader_bloc.h"

namespace pelmar {

class GameUIRepository;
class ITopicMessageBus;
class TopicMessage;

/// Turns the host's load, switch and unload commands into events of the match loader, and answers them.
class MatchLoadMessenger {
 public:
  MatchLoadMessenger(ITopicMessageBus& tmb, MatchLoaderBloc& matchLoaderBloc, MatchBloc& matchBloc,
                     GameUIRepository& gameUIRepository, LocalUser& localUser);

  /// From now on the host is told of every match that has loaded.
  void Start();

  /// Other keys are ignored. A command without a usable match raises an error and gets no reply.
  void HandleLoadMatchMessage(const TopicMessage& tm);

 private:
  struct Command {
    std::string MatchUuid;
    std::string ReplyId;
  };

  struct LoadResult {
    bool IsSuccess;
    /// Empty on success.
    std::string Reason;
  };

  void LoadNewMatch(const Command& command, const MatchLoaderBloc::Event& loadEvent);
  void SwitchMatch(const Command& command, const MatchLoaderBloc::Event& loadEvent);
  /// Refused unless the loader's state is required; then answered by the first state from which the push moved it on.
  template <class IsRequired, class IsUnmoved>
  void PushFrom(const Command& command, const MatchLoaderBloc::Event& loadEvent, IsRequired isRequired,
                IsUnmoved isUnmoved, const char* refusal);

  Task<> HandleMatchLoaded(Command command, Task<MatchLoaderBloc::State> nextState);
  LoadResult GetMatchLoadResult(const MatchLoaderBloc::State& state, const std::string& matchUuid) const;
  Task<> SendLoadReply(Command command);
  void SendFailedLoadReply(const Command& command, const std::string& reason);
  void SendReply(const char* key, const Command& command, const LoadResult& result);

  ITopicMessageBus& _tmb;
  MatchLoaderBloc& _matchLoaderBloc;
  MatchBloc& _matchBloc;
  GameUIRepository& _gameUIRepository;
  LocalUser& _localUser;
  Subscription _loadedMatches;
  TaskScope _tasks;
};

}  // namespace pelmar
