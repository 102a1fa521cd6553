/*
 * Checks what stored values look like in the preferences and what is read back from damaged ones.
 * Each test opens its own PreferencesFile first, and Preferences::Current() then gives the raw
 * text.
 */
#include <gmock/gmock.h>

#include "core/storage/persisted_list.h"
#include "core/storage/prefs_plus.h"
#include "platform/device/storage/preferences_file.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

TEST(PersistedList, KeepsTheNewestEntriesThatCanBeReadBack) {
  const PreferencesFile file;
  PersistedStringList names("Names", 3);

  // Newest first, at most 3: adding "al" again moves it to the front, "flo" pushes out "bob", and
  // the empty name and the one with the separator in it are refused.
  for (const char* name : {"al", "bob", "cy", "al", "", "di,ed", "flo"}) names.Add(name);
  EXPECT_EQ(Preferences::Current().GetString("Names"), ",flo,al,cy");

  // Stray commas make empty entries, which reading skips.
  Preferences::Current().SetString("Names", ",,a,,b,c,");
  names.Remove("b");
  EXPECT_THAT(names.Get(), testing::ElementsAre("a", "c"));
}

TEST(PrefsPlus, ReadsADateBackOrGivesTheEarliest) {
  const PreferencesFile file;
  EXPECT_EQ(PrefsPlus::GetDate("Launch"), kMinDateTime);

  PrefsPlus::SetDate("Launch", VirtualTime::kStart + 3661s);
  EXPECT_EQ(PrefsPlus::GetDate("Launch"), VirtualTime::kStart + 3661s);

  // Unreadable text gives the same answer as a missing entry.
  Preferences::Current().SetString("PlayerPrefsPlus:date:Launch", "soon");
  EXPECT_EQ(PrefsPlus::GetDate("Launch"), kMinDateTime);
}

}  // namespace
}  // namespace pelmar
