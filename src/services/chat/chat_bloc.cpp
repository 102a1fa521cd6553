/*
 * Turns match changes and unread counts into one state: no match, or a match with its count. The
 * subscriptions and the fetch only push events, and MapEventToState alone picks the next state.
 * Entering a match starts at zero and asks the repository for the count, while the host's pushes
 * can arrive at any time.
 */
#include "services/chat/chat_bloc.h"

#include "core/extensions/exception_extensions.h"
#include "core/logs/remote.h"
#include "core/records/multiplayer_match.h"
#include "match/blocs/match_bloc.h"
#include "services/chat/chat_repository.h"

namespace pelmar {
namespace {

// NoMatch reads as 0, so listeners cannot tell it from a match with nothing unread.
int UnreadCountOf(const ChatBloc::State& state) {
  const auto* counting = As<ChatBloc::MatchCountState>(state);
  return counting ? counting->UnreadCount : 0;
}

}  // namespace

ChatBloc::ChatBloc(ChatRepository& repo, MatchBloc& matchBloc) : Bloc(NoMatch{}), _repo(repo) {
  _subscriptions += matchBloc.OnMatchChanges().Subscribe(std::bind_front(&ChatBloc::OnMatchChanged, this));
  _subscriptions += repo.IncomingChats().Subscribe([this](const MatchChatUnreadCount& count) {
    PushEvent(ChatsReceived{{{count.MatchUuid}, count.UnreadCount}});
  });
}

int ChatBloc::UnreadCount() const { return UnreadCountOf(CurrentState()); }

Stream<int> ChatBloc::OnUnreadCountChanged() const { return OnStateChanges().Map(&UnreadCountOf); }

Option<ChatBloc::State> ChatBloc::MapEventToState(const Event& event) {
  // The handlers are chosen by the types of event and state. UnreadCountFetched and ChatsReceived
  // share the UnreadCountEvent handlers through their base class, so a fetched count and a pushed
  // one are treated alike.
  return Visit(
      event, CurrentState(), [&](const MatchCleared&, const auto&) { return Become<NoMatch>(); },
      [&](const MatchLoaded& loaded, const NoMatch&) { return StartCounting(loaded.MatchUuid); },
      [&](const MatchLoaded& loaded, const MatchCountState& state) {
        // A count of 3 survives a second load of the same match, whereas StartCounting would set
        // it back to 0 and fetch again.
        return loaded.MatchUuid == state.MatchUuid ? Stay() : StartCounting(loaded.MatchUuid);
      },
      [&](const UnreadCountEvent& count, const MatchCountState& state) {
        // Pushes come for any match, so a count for another one must not overwrite this one.
        return count.MatchUuid == state.MatchUuid ? Become<MatchCountState>(count.MatchUuid, count.UnreadCount)
                                                  : Stay();
      },
      [&](const UnreadCountEvent&, const NoMatch&) { return InvalidTransition(event); });
}

void ChatBloc::OnMatchChanged(const Option<MatchPtr>& match) {
  // A match of another kind clears the state just as no match does.
  if (!match.Where<MultiplayerMatch>()) return PushEvent(MatchCleared{});
  PushEvent(MatchLoaded{{(*match)->Uuid}});
}

Option<ChatBloc::State> ChatBloc::StartCounting(const std::string& matchUuid) {
  _tasks.Start(FetchUnreadCount(matchUuid));
  return Become<MatchCountState>(matchUuid, 0);
}

Task<> ChatBloc::FetchUnreadCount(std::string matchUuid) {
  auto frame = NextFrame();  // The state that the answer belongs to is not yet stored.
  // Without this wait, a quick answer would be compared with the previous state and lost.
  co_await frame;
  try {
    auto fetch = _repo.FetchUnreadCount(matchUuid);
    const auto count = co_await fetch;
    // Without an answer, the state keeps its 0 or whatever a push has set since.
    if (count) PushEvent(UnreadCountFetched{{{matchUuid}, count->UnreadCount}});
  } catch (const std::exception& error) {
    Remote::Log(*this, "FetchUnreadCount", ExceptionExtensions::Log(error));
  }
}

}  // namespace pelmar
