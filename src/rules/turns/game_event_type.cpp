/*
 * Translates between notifications, recorded keys and the other player's keys through one constant
 * table. Each lookup searches from the top and takes the first match, so row order matters where a
 * key stands in two rows.
 */
#include "rules/turns/game_event_type.h"

#include <algorithm>
#include <array>

namespace pelmar::GameEventType {
namespace {

using Type = NotificationType;

struct Row {
  std::string_view Key;
  Type Notification;
  // Swapping twice need not restore a key: PANN becomes LGNN, and LGNN stays LGNN.
  std::string_view OtherPlayersKey;
};

// The first row of a key says how it is replayed.
constexpr std::array kRows{
    Row{LayoutGame, Type::LayoutGame, LayoutGame},
    Row{HandDealt, Type::HandDealt, HandDealt},
    Row{GoodGuyWonRound, Type::GoodGuyWonRound, BadGuyWonRound},
    Row{BadGuyWonRound, Type::BadGuyWonRound, GoodGuyWonRound},
    Row{NewTurn, Type::NewTurn, NewTurn},
    Row{GameOver, Type::GameOver, GameOver},
    Row{GoodGuyPlayedBone, Type::GoodGuyPlayedBone, BadGuyPlayedBone},
    Row{BadGuyPlayedBone, Type::BadGuyPlayedBone, GoodGuyPlayedBone},
    Row{GoodGuyDrewFromBoneyard, Type::GoodGuyDrewFromBoneyard, BadGuyDrewFromBoneyard},
    Row{GoodGuyDrewFromBoneyardDontFlip, Type::GoodGuyDrewFromBoneyardDontFlip, BadGuyDrewFromBoneyard},
    Row{BadGuyDrewFromBoneyard, Type::BadGuyDrewFromBoneyard, GoodGuyDrewFromBoneyard},
    Row{GoodGuyPassed, Type::GoodGuyPassed, BadGuyPassed},
    Row{BadGuyPassed, Type::BadGuyPassed, GoodGuyPassed},
    Row{PlayAgain, Type::PlayAgain, LayoutGame},
    Row{LockedAndGoodGuyScored, Type::LockedAndGoodGuyScored, LockedAndBadGuyScored},
    Row{LockedAndBadGuyScored, Type::LockedAndBadGuyScored, LockedAndGoodGuyScored},
    Row{GoodGuyScored, Type::GoodGuyScored, BadGuyScored},
    Row{BadGuyScored, Type::BadGuyScored, GoodGuyScored},
};

}  // namespace

std::string_view KeyFromNotification(NotificationType notif) {
  // Both GoodGuy draw notifications have a row of their own, yet they yield the same key, GDNN.
  const auto* row = std::ranges::find(kRows, notif, &Row::Notification);
  return row == kRows.end() ? LayoutGame : row->Key;
}

NotificationType NotificationFromKey(std::string_view code) {
  // GDNN stands in two rows, and the first one wins, so a draw recorded as
  // GoodGuyDrewFromBoneyardDontFlip replays as GoodGuyDrewFromBoneyard.
  const auto* row = std::ranges::find(kRows, code, &Row::Key);
  return row == kRows.end() ? Type::LayoutGame : row->Notification;
}

std::string_view SwapPlayerKey(std::string_view key) {
  const auto* row = std::ranges::find(kRows, key, &Row::Key);
  // On a miss the result views the caller's own text, so it must not outlive that text.
  return row == kRows.end() ? key : row->OtherPlayersKey;
}

}  // namespace pelmar::GameEventType
