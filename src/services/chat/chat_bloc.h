#pragma once

#include <string>
#include <variant>

#include "core/blocs/bloc.h"
#include "core/logs/instance_tracker.h"
#include "core/records/match.h"

namespace pelmar {

class ChatRepository;
class MatchBloc;

/// The states and events of `ChatBloc`.
struct ChatBlocTypes {
  struct NoMatch {};
  struct MatchCountState {
    std::string MatchUuid;
    int UnreadCount = 0;
  };
  using State = std::variant<NoMatch, MatchCountState>;

  struct MatchEvent {
    std::string MatchUuid;
  };
  struct UnreadCountEvent : MatchEvent {
    int UnreadCount = 0;
  };
  struct MatchCleared {};
  struct MatchLoaded : MatchEvent {};
  struct UnreadCountFetched : UnreadCountEvent {};
  struct ChatsReceived : UnreadCountEvent {};
  using Event = std::variant<MatchCleared, MatchLoaded, UnreadCountFetched, ChatsReceived>;
};

/// Holds the number of unread chat messages of the multiplayer match on screen.
class ChatBloc : public ChatBlocTypes, public Bloc<ChatBlocTypes::State, ChatBlocTypes::Event> {
 public:
  ChatBloc(ChatRepository& repo, MatchBloc& matchBloc);

  int UnreadCount() const;
  /// The present count, and then one for each new state.
  Stream<int> OnUnreadCountChanged() const;

 private:
  Option<State> MapEventToState(const Event& event) override;
  void OnMatchChanged(const Option<MatchPtr>& match);
  Option<State> StartCounting(const std::string& matchUuid);
  Task<> FetchUnreadCount(std::string matchUuid);

  InstanceTracker::Registration _tracked{*this};
  ChatRepository& _repo;
  Subscriptions _subscriptions;
  TaskScope _tasks;
};

}  // namespace pelmar
