#pragma once

#include "platform/runtime/ambient.h"
#include "platform/runtime/subscription.h"

namespace pelmar {

class CurrentMatch;
struct Notification;

/// The player's lifetime statistics.
struct Stats {
  int AppOpenedCount = 0;
  int GamesPlayedCount = 0;
  int GamesWonCount = 0;

  bool operator==(const Stats&) const = default;
};

/// Keeps the player's lifetime statistics on the device. The app scope owns one, which stands for one run of the app:
/// its first use loads the record, counts the opening and starts to count finished games.
class StatTracker : public Ambient<StatTracker> {
 public:
  static constexpr const char* PlayerStatsKey = "PlayerStats";

  static const pelmar::Stats& Stats() { return InUse()._stats; }
  static void SetCurrentMatch(const CurrentMatch& currentMatch) { InUse()._currentMatch = &currentMatch; }

  static void IncrementAppOpenedCount() { Increment(&pelmar::Stats::AppOpenedCount); }
  static void IncrementGamesPlayedCount() { Increment(&pelmar::Stats::GamesPlayedCount); }
  static void IncrementGamesWonCount() { Increment(&pelmar::Stats::GamesWonCount); }

  /// A failure is reported on the console and goes no further.
  static void SaveStats();

 private:
  static StatTracker& InUse();
  static void Increment(int pelmar::Stats::*counter);
  void OnGameOver(const Notification& note) const;
  bool DidPlayerWin(const Notification& gameOver) const;

  bool _isInUse = false;
  pelmar::Stats _stats;
  const CurrentMatch* _currentMatch = nullptr;
  Subscription _gameOver;
};

}  // namespace pelmar
