#include "services/pacing/stat_tracker.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/notifications/notification_center.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "platform/device/storage/preferences.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json.h"
#include "rules/state/game_data.h"

namespace pelmar {
namespace {

constexpr std::pair<const char*, int Stats::*> kCounters[] = {
    {"AppOpenedCount", &Stats::AppOpenedCount},
    {"GamesPlayedCount", &Stats::GamesPlayedCount},
    {"GamesWonCount", &Stats::GamesWonCount},
};

Stats FromJson(const Json& json) {
  Stats stats;
  for (const auto& [name, counter] : kCounters) stats.*counter = std::max(ReadMember<int>(json, name).GetOrElse(0), 0);
  return stats;
}

Json ToJson(const Stats& stats) {
  Json json;
  for (const auto& [name, counter] : kCounters) json[name] = stats.*counter;
  return json;
}

Stats LoadStats() {
  try {
    if (const auto text = Preferences::Current().Find(StatTracker::PlayerStatsKey)) return FromJson(ParseJson(*text));
  } catch (const std::exception& error) {
    Console::LogError(Describe(error));
  }
  return {};
}

}  // namespace

StatTracker& StatTracker::InUse() {
  StatTracker& tracker = Current();
  if (std::exchange(tracker._isInUse, true)) return tracker;
  tracker._stats = LoadStats();
  IncrementAppOpenedCount();
  tracker._gameOver =
      NotificationCenter::Instance().AddListener({&tracker, &StatTracker::OnGameOver}, NotificationType::GameOver);
  return tracker;
}

void StatTracker::Increment(int pelmar::Stats::*counter) {
  int& count = InUse()._stats.*counter;
  if (count < std::numeric_limits<int>::max()) ++count;
  SaveStats();
}

void StatTracker::SaveStats() {
  try {
    Preferences::Current().SetString(PlayerStatsKey, DumpJson(ToJson(Stats())));
  } catch (const std::exception& error) {
    Console::LogError(Describe(error));
  }
}

void StatTracker::OnGameOver(const Notification& note) const {
  IncrementGamesPlayedCount();
  if (DidPlayerWin(note)) IncrementGamesWonCount();
}

bool StatTracker::DidPlayerWin(const Notification& gameOver) const {
  // The match record has yet to take in the game's last step, so it is asked only for want of the final scores.
  if (const auto* game = gameOver.UserInfoAs<GameData>()) return game->GoodGuy.Score > game->BadGuy.Score;
  return _currentMatch && MatchExtensions::DidPlayerWin(_currentMatch->Match());
}

}  // namespace pelmar
