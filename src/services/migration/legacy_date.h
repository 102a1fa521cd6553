#pragma once

#include <string>

#include "platform/runtime/time.h"

/// Dates as the earlier app wrote them, and as the host wants them.
namespace pelmar::LegacyDate {

/// Reads the ISO form, with a "T" or a space, and "1/31/2020 1:05:09 PM" with either clock. No zone means UTC.
Option<DateTime> Parse(const std::string& text);

/// "2020-01-31 13:05:09Z"
std::string ToHostText(DateTime moment);

}  // namespace pelmar::LegacyDate
