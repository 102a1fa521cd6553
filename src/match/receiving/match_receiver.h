#pragma once

#include <memory>
#include <string>

#include "core/logs/instance_tracker.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/turn_timer_bloc.h"
#include "platform/runtime/task.h"

namespace pelmar {

class AppStateLogger;
class IMatchRepository;
class LifecycleListener;
class LocalUser;
class MatchUpdater;
class TopicMessageMultiplayerMatch;

/// Brings in the host's newer copies of the multiplayer match on screen: those it pushes, those that polling finds
/// while the opponent is to move, and one fetched when the app comes back to the foreground.
class MatchReceiver {
 public:
  MatchReceiver(IMatchRepository& matchRepository, MatchBloc& matchBloc, TurnTimerBloc& turnTimerBloc,
                MatchUpdater& matchUpdater, LocalUser& localUser, LifecycleListener& lifecycleListener,
                AppStateLogger& appStateLogger);

  void Start();

 private:
  void OnIncomingMatchData(const TopicMessageMultiplayerMatch& form);
  void OnMatchBlocStateChanges(const MatchBloc::State& state);
  void OnTurnTimerBlocStateChanges(const TurnTimerBloc::State& state);
  void UpdateMatch(const TopicMessageMultiplayerMatch& form);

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
  TurnTimerBloc& _turnTimerBloc;
  MatchUpdater& _matchUpdater;
  LocalUser& _localUser;
  LifecycleListener& _lifecycleListener;
  AppStateLogger& _appStateLogger;
  bool _isPolling = false;
  bool _isRefetching = false;
  InstanceTracker::Registration _tracked{*this};
  Subscriptions _subscriptions;
  Task<> _pollingLoop;
  TaskScope _tasks;
};

}  // namespace pelmar
