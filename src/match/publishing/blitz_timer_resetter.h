#pragma once

#include <array>
#include <map>
#include <string>

#include "core/logs/instance_tracker.h"
#include "platform/runtime/subscription.h"
#include "rules/turns/game_event_type.h"

namespace pelmar {

class CurrentMatch;
class GameTurnBloc;
class IMatchRepository;
class PublishStatusBloc;

/// Asks the host for a fresh blitz clock when the local player's turn goes on after a new deal or the opponent's pass.
/// It asks only once the host holds the deal or the pass: the host brought it, or took the write that carries it. A
/// move that the host refuses, because the match ended meanwhile or the move came too late, wins no time.
class BlitzTimerResetter {
 public:
  static constexpr std::array ResettingEventKeys{GameEventType::HandDealt, GameEventType::BadGuyPassed};

  BlitzTimerResetter(IMatchRepository& matchRepository, CurrentMatch& currentMatch, GameTurnBloc& gameTurnBloc,
                     PublishStatusBloc& publishStatusBloc)
      : _matchRepository(matchRepository),
        _currentMatch(currentMatch),
        _gameTurnBloc(gameTurnBloc),
        _publishStatusBloc(publishStatusBloc) {}

  void Start();

 private:
  /// Each open turn, and each write that the host takes.
  void ResetForWhatTheHostHolds();
  void ResetTimer(const std::string& matchUuid, int& stepCursor, int step);

  IMatchRepository& _matchRepository;
  CurrentMatch& _currentMatch;
  GameTurnBloc& _gameTurnBloc;
  PublishStatusBloc& _publishStatusBloc;
  /// The step of the last reset, by match. Every open turn repeats its earlier events, and so does a reload; and a
  /// match that is left for another and opened again must not win a fresh clock by it.
  std::map<std::string, int> _stepCursors;
  InstanceTracker::Registration _tracked{*this};
  Subscriptions _subscriptions;
};

}  // namespace pelmar
