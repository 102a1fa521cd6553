#pragma once

#include <string>

#include "platform/runtime/time.h"

namespace pelmar::TimeSpanExtensions {

/// An age in words, such as "3 hours ago"; "---" for one that lies in the future.
std::string ToFriendlyString(TimeSpan timeSpan);

}  // namespace pelmar::TimeSpanExtensions
