#include "platform/runtime/time.h"

#include <regex>
#include <sstream>

#include <date/date.h>

namespace pelmar {
namespace {

constexpr std::size_t kFractionDigits = 7;
constexpr std::size_t kLongestDateText = 64;
constexpr std::string_view kDigits = "0123456789";

/// Games migrated from the earlier app go to the host with a blank before the time of day, and come back so.
std::string WithTimeMark(std::string text) {
  if (const auto blank = text.find(' '); blank != std::string::npos) text[blank] = 'T';
  return text;
}

std::string WithoutExcessDigits(std::string text) {
  const auto point = text.find('.');
  if (point == std::string::npos) return text;
  const auto digits = std::min(text.find_first_not_of(kDigits, point + 1), text.size()) - point - 1;
  if (digits > kFractionDigits) text.erase(point + 1 + kFractionDigits, digits - kFractionDigits);
  return text;
}

/// The date library computes with values that it never set when a time of day or an offset breaks off.
bool HasWholeTimeAndZone(const std::string& text) {
  static const std::regex kShape(R"([^T]*T\d\d?:\d\d?:\d[\d.]*(Z|[+-]\d\d?(:\d\d)?)?)");
  return std::regex_match(text, kShape);
}

Option<DateTime> ParseAs(const char* pattern, const std::string& text) {
  std::istringstream stream(text);
  DateTime time;
  date::from_stream(stream, pattern, time);
  const bool isWhole = !stream.fail() && stream.peek() == std::istringstream::traits_type::eof();
  return isWhole && time >= kMinDateTime ? Something(time) : Nothing;
}

}  // namespace

Option<DateTime> ParseDateTime(std::string_view text) {
  if (text.size() > kLongestDateText) return Nothing;
  const auto trimmed = WithoutExcessDigits(WithTimeMark(std::string(text)));
  if (!HasWholeTimeAndZone(trimmed)) return Nothing;
  for (const char* pattern : {"%FT%TZ", "%FT%T%Ez", "%FT%T"}) {
    if (const auto time = ParseAs(pattern, trimmed)) return time;
  }
  return Nothing;
}

std::string ToIsoText(DateTime time) {
  auto text = FormatDateTime("%FT%T", time);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text + 'Z';
}

std::string FormatDateTime(const char* pattern, DateTime time) { return date::format(pattern, time); }

}  // namespace pelmar
