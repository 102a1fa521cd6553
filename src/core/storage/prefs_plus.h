#pragma once

#include <string>

#include "platform/runtime/time.h"

/// Dates in the preferences.
namespace pelmar::PrefsPlus {

/// Readable or not.
bool HasDate(const std::string& key);
void SetDate(const std::string& key, DateTime dateTime);
/// `kMinDateTime` when the date is absent or unreadable.
DateTime GetDate(const std::string& key);

}  // namespace pelmar::PrefsPlus
