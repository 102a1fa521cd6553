/*
 * Rewrites the known date patterns to ISO text for ParseDateTime, and writes moments in the host's
 * form.
 */
#include "services/migration/legacy_date.h"

#include <ctime>

#include <fmt/chrono.h>

namespace pelmar::LegacyDate {
namespace {

constexpr const char* kPatterns[] = {"%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y %H:%M:%S", "%m/%d/%Y", "%Y-%m-%d"};

std::string InIsoForm(std::string text) {
  for (const char* pattern : kPatterns) {
    std::tm fields{};
    const char* end = strptime(text.c_str(), pattern, &fields);
    // A pattern must use up the whole text: "%m/%d/%Y" stops after the year in "1/31/2020
    // 13:05:09", so it is passed over.
    if (end == text.c_str() + text.size()) return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fields);
  }
  // Unmatched text goes on unchanged, for ParseDateTime to judge.
  return text;
}

}  // namespace

Option<DateTime> Parse(const std::string& text) { return ParseDateTime(InIsoForm(text)); }

std::string ToHostText(DateTime moment) {
  const std::string text = FormatDateTime("%F %T", moment);
  // Cuts any fraction: "13:05:09.250" ends as "13:05:09Z". Without a point, find gives npos and
  // the text is kept whole.
  return text.substr(0, text.find('.')) + 'Z';
}

}  // namespace pelmar::LegacyDate
