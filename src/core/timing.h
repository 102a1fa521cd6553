#pragma once

#include <chrono>

#include "platform/runtime/time.h"

/// Every time-out, polling interval and blitz-clock margin, set in one place.
namespace pelmar::Timing {

inline constexpr TimeSpan NetworkTimeout = std::chrono::seconds(10);
inline constexpr TimeSpan AvatarPrecacheTimeout = std::chrono::seconds(5);

inline constexpr TimeSpan CasualMatchPolling = std::chrono::seconds(20);
inline constexpr TimeSpan BlitzMatchPolling = std::chrono::seconds(10);
inline constexpr TimeSpan FastMatchPolling = std::chrono::seconds(3);
inline constexpr TimeSpan RefetchFromBackgroundInterval = std::chrono::seconds(2);

inline constexpr TimeSpan LoadMatchTimeout = std::chrono::seconds(3);
inline constexpr TimeSpan SwitchMatchCushion = std::chrono::milliseconds(200);

inline constexpr TimeSpan DefaultBlitzTurnTime = std::chrono::seconds(45);
/// The two warning periods are whole seconds left on the clock.
inline constexpr int BlitzTimerWarningPeriod = 10;
inline constexpr int BlitzTimerUrgentWarningPeriod = 5;
inline constexpr TimeSpan BlitzTimerGracePeriod = std::chrono::seconds(5);
inline constexpr TimeSpan BlitzTimerFillPadding = std::chrono::seconds(1);

inline constexpr TimeSpan ShowWaitingForOpponentDelay = std::chrono::seconds(12);
inline constexpr TimeSpan ButtonRefractoryPeriod = std::chrono::seconds(1);

}  // namespace pelmar::Timing
