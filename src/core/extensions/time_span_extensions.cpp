/*
 * Words an age by taking the first table row whose limit lies above it and dividing the age by
 * that row's unit. The rows must therefore stay in ascending order of `Below`, and the infinite
 * last limit ensures that the search finds one.
 */
#include "core/extensions/time_span_extensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace pelmar::TimeSpanExtensions {
namespace {

constexpr double kSecond = 1;
constexpr double kMinute = 60 * kSecond;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

struct Wording {
  // In seconds, and exclusive: an age of exactly 60 reads "1 minute ago", not "60 seconds ago".
  double Below;
  /// "{}" stands for the age as a whole number of `Unit`.
  const char* Text;
  double Unit = kSecond;
};

constexpr std::array kWordings{
    Wording{0, "---"},
    Wording{2 * kSecond, "1 second ago"},
    Wording{kMinute, "{} seconds ago", kSecond},
    Wording{1.6f * kMinute, "1 minute ago"},
    Wording{50 * kMinute, "{} minutes ago", kMinute},
    Wording{90 * kMinute, "1 hour ago"},
    Wording{kDay, "{} hours ago", kHour},
    Wording{6.4f * kDay, "{} days ago", kDay},
    Wording{11 * kDay, "1 week ago"},
    Wording{28 * kDay, "{} weeks ago", 7 * kDay},
    Wording{45 * kDay, "1 month ago"},
    Wording{340 * kDay, "{} months ago", 30 * kDay},
    Wording{675 * kDay, "1 year ago"},
    Wording{std::numeric_limits<double>::infinity(), "{} years ago", 365 * kDay},
};

}  // namespace

std::string ToFriendlyString(TimeSpan timeSpan) {
  const double age = ToSeconds(timeSpan);
  // At 5400 seconds the "1 hour ago" row no longer fits, so the next one divides by 3600 and
  // rounds 1.5 to "2 hours ago".
  const auto& wording = *std::ranges::find_if(kWordings, [age](const Wording& row) { return age < row.Below; });
  // Unlike lround, lrint takes a half to its even neighbour.
  return fmt::format(fmt::runtime(wording.Text), std::lrint(age / wording.Unit));
}

}  // namespace pelmar::TimeSpanExtensions
