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
struct GameTurn;

/// Asks the host for a fresh blitz clock when the local player's turn goes on after a new deal or the opponent's pass.
/// It asks as the deal or the pass appears, and not once the host has taken the write that carries it: the host's clock
/// runs while the write is on its way, and the longer while it is tried again.
class BlitzTimerResetter {
 public:
  static constexpr std::array ResettingEventKeys{GameEventType::HandDealt, GameEventType::BadGuyPassed};

  BlitzTimerResetter(IMatchRepository& matchRepository, CurrentMatch& currentMatch, GameTurnBloc& gameTurnBloc)
      : _matchRepository(matchRepository), _currentMatch(currentMatch), _gameTurnBloc(gameTurnBloc) {}

  void Start();

 private:
  void OnOpenTurn(const GameTurn& turn);
  void ResetTimer(const std::string& matchUuid, int& stepCursor, int step);

  IMatchRepository& _matchRepository;
  CurrentMatch& _currentMatch;
  GameTurnBloc& _gameTurnBloc;
  /// The step of the last reset, by match. Every open turn repeats its earlier events, and so does a reload; and a
  /// match that is left for another and opened again must not win a fresh clock by it.
  std::map<std::string, int> _stepCursors;
  InstanceTracker::Registration _tracked{*this};
  Subscription _openTurns;
};

}  // namespace pelmar
