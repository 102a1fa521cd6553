#include "core/storage/prefs_plus.h"

#include "platform/device/storage/preferences.h"

namespace pelmar::PrefsPlus {
namespace {

constexpr const char* kDatePrefix = "PlayerPrefsPlus:date:";

}  // namespace

bool HasDate(const std::string& key) { return Preferences::Current().HasKey(kDatePrefix + key); }

void SetDate(const std::string& key, DateTime dateTime) {
  Preferences::Current().SetString(kDatePrefix + key, ToIsoText(dateTime));
}

DateTime GetDate(const std::string& key) {
  return ParseDateTime(Preferences::Current().GetString(kDatePrefix + key)).GetOrElse(kMinDateTime);
}

}  // namespace pelmar::PrefsPlus
