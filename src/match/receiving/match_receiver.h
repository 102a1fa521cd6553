#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/logs/instance_tracker.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/turn_timer_bloc.h"
#include "match/forms/topic_message_multiplayer_match.h"
#include "platform/runtime/task.h"

namespace pelmar {

class AppStateLogger;
class IMatchRepository;
class LifecycleListener;
class GameTurnBloc;
class IMatchTurn;
class LocalUser;
class MatchLoaderBloc;
class MatchUpdater;

/// Brings in the host's newer copies of the multiplayer match on screen: those it pushes, those that polling finds
/// while the opponent is to move, and one fetched when the app comes back to the foreground.
///
/// A copy that comes while its match is being loaded or reloaded would be lost, or overwritten by the older one that
/// the load fetched; so the newest of each match is kept, and offered again once the match is held. A copy that ends
/// the match behind the table, which has gone on with moves that the host never took, has the table built again from
/// it.
class MatchReceiver {
 public:
  MatchReceiver(IMatchRepository& matchRepository, MatchBloc& matchBloc, GameTurnBloc& gameTurnBloc,
                TurnTimerBloc& turnTimerBloc, MatchUpdater& matchUpdater, MatchLoaderBloc& matchLoaderBloc,
                LocalUser& localUser, LifecycleListener& lifecycleListener, AppStateLogger& appStateLogger);

  void Start();

 private:
  void OnIncomingMatchData(const TopicMessageMultiplayerMatch& form);
  void OnMatchBlocStateChanges(const MatchBloc::State& state);
  void OnTurnTimerBlocStateChanges(const TurnTimerBloc::State& state);
  void UpdateMatch(const TopicMessageMultiplayerMatch& form);
  bool EndsBehindTheTable(const IMatchTurn& matchTurn) const;
  void Remember(const TopicMessageMultiplayerMatch& form);
  /// A frame after the load, when the match's turn has been loaded too.
  Task<> OfferNewerCopy(std::string matchUuid);

  void StartPolling(MatchType matchType, bool fastPolling);
  void StopPolling();
  Task<> Poll(TimeSpan interval);

  void RefetchCurrentMatch();
  Task<> Refetch();

  /// Fetches without waiting, so a slow reply holds up no later try. A failure is logged under `name`.
  Task<> TryFetchMatch(std::string matchUuid, const char* name, std::shared_ptr<bool> succeeded = nullptr);
  Task<> FetchMatch(std::string matchUuid);

  bool IsCurrentMatchUuid(const std::string& matchUuid) const;
  Option<MultiplayerMatchPtr> CurrentMultiplayerMatch() const;

  IMatchRepository& _matchRepository;
  MatchBloc& _matchBloc;
  GameTurnBloc& _gameTurnBloc;
  TurnTimerBloc& _turnTimerBloc;
  MatchUpdater& _matchUpdater;
  MatchLoaderBloc& _matchLoaderBloc;
  LocalUser& _localUser;
  LifecycleListener& _lifecycleListener;
  AppStateLogger& _appStateLogger;
  bool _isPolling = false;
  bool _isRefetching = false;
  bool _isMatchHeld = false;
  /// The newest copy heard of for each match, whether or not it could be taken then.
  std::map<std::string, TopicMessageMultiplayerMatch> _newestCopies;
  InstanceTracker::Registration _tracked{*this};
  Subscriptions _subscriptions;
  Task<> _pollingLoop;
  TaskScope _tasks;
};

}  // namespace pelmar
