#pragma once

#include <string_view>

#include "core/notifications/notification.h"

/// The four-letter keys under which the steps of a game are recorded.
namespace pelmar::GameEventType {

inline constexpr std::string_view LayoutGame = "LGNN";
inline constexpr std::string_view HandDealt = "HDNN";
inline constexpr std::string_view GoodGuyWonRound = "GWNN";
inline constexpr std::string_view BadGuyWonRound = "BGNN";
inline constexpr std::string_view NewTurn = "NTNN";
inline constexpr std::string_view GameOver = "GONN";
inline constexpr std::string_view GoodGuyPlayedBone = "GPNN";
inline constexpr std::string_view BadGuyPlayedBone = "BPNN";
inline constexpr std::string_view GoodGuyDrewFromBoneyard = "GDNN";
inline constexpr std::string_view GoodGuyDrewFromBoneyardDontFlip = "GDNN";
inline constexpr std::string_view BadGuyDrewFromBoneyard = "BDNN";
inline constexpr std::string_view GoodGuyPassed = "GANN";
inline constexpr std::string_view BadGuyPassed = "BANN";
inline constexpr std::string_view PlayAgain = "PANN";
inline constexpr std::string_view LockedAndGoodGuyScored = "GLNN";
inline constexpr std::string_view LockedAndBadGuyScored = "BLNN";
inline constexpr std::string_view GoodGuyScored = "GSNN";
inline constexpr std::string_view BadGuyScored = "BSNN";

/// A notification that is no step of the game is recorded as `LayoutGame`.
std::string_view KeyFromNotification(NotificationType notif);

/// An unknown key replays as `LayoutGame`.
NotificationType NotificationFromKey(std::string_view code);

/// The key of the same step as the other player sees it. An unknown key is handed back.
std::string_view SwapPlayerKey(std::string_view key);

}  // namespace pelmar::GameEventType
