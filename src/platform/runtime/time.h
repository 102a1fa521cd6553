#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/option.h"

namespace pelmar {

using namespace std::chrono_literals;

/// A length of time. Its tick of 100 ns holds every date that a host may send, to the last digit.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A moment, in UTC unless its name says otherwise.
using DateTime = std::chrono::sys_time<TimeSpan>;

inline constexpr DateTime kMinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// The span nearest to a number of seconds, rounded to whole microseconds so that 0.1f is a tenth.
constexpr TimeSpan Seconds(double seconds) {
  return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

constexpr double ToSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

/// Reads "2030-01-01T12:00:00", with an optional fraction and an optional "Z" or offset. No zone means UTC.
Option<DateTime> ParseDateTime(std::string_view text);

/// Writes "2030-01-01T12:00:00.25Z": the fraction has no trailing zeros, and is left out when there is none.
std::string ToIsoText(DateTime time);

/// Writes the moment by a strftime pattern. "%S" and "%T" carry all seven digits of the fraction.
std::string FormatDateTime(const char* pattern, DateTime time);

}  // namespace pelmar
