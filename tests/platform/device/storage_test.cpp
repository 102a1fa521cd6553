/*
 * Checks what the game keeps on disk: plain and protected preferences, the folder lock, the bundle
 * cache, and the database and Base64 code they are tested with. The usual path is to write through
 * one `PreferencesFile`, let it close, damage or inspect the files, and open the same folder
 * again. Where a crash or a race matters, the tests fork real processes. Errors that are reported
 * rather than thrown are collected by the fixture's virtual time.
 */
#include <csignal>
#include <fstream>
#include <future>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/device/base64.h"
#include "platform/device/devices.h"
#include "platform/device/net/bundle_cache.h"
#include "platform/device/storage/files.h"
#include "platform/device/storage/folder_lock.h"
#include "platform/device/storage/preferences_file.h"
#include "support/small_disk.h"
#include "support/temporary_folder.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Storage : public testing::Test {
 protected:
  // A second connection to the same database, with which a test can read and change rows while a
  // `PreferencesFile` has it open.
  Database OpenBehindTheGamesBack() { return Database::Open(folder / PreferencesFile::kFileName, ""); }

  VirtualTime time;
  TemporaryFolder temporary;
  // None of these nested folders exists beforehand, so `DataFolder` has to create the whole path.
  DataFolder folder{temporary.Path() / "not/yet/there"};
};

TEST(Base64, RoundTripsBytesAndRefusesOtherText) {
  // The `s` suffix keeps the zero byte, which would end a C string. FB FF 00 becomes "+/8A" and
  // the remaining 61 becomes "YQ==".
  EXPECT_EQ(Base64::Encode("\xfb\xff\0a"s), "+/8AYQ==");
  EXPECT_EQ(*Base64::Decode("+/8A\nYQ=="), "\xfb\xff\0a"s);
  EXPECT_EQ(*Base64::Decode(Base64::Encode("")), "");
  // In turn: padding left out, a character outside the alphabet, and more text after the padding.
  for (const char* text : {"YQ", "Y!==", "YQ==YQ=="}) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST_F(Storage, PreferencesOutliveTheGameAndKeepTheirTwoFormsApart) {
  // Serves as key and as value. The quote would break out of a statement pasted together from
  // text, and the zero byte would cut the string short.
  const auto awkward = "'); DROP TABLE plain; --\0\xff"s;
  {
    PreferencesFile file(folder);
    file.Plain().SetString(awkward, awkward);
    file.Plain().SetString("empty", {});
    file.Plain().SetFloat("volume", 0.3f);
    file.Plain().SetInt("gone", 1);
    file.Plain().DeleteKey("gone");
    file.Protected().SetInt("turns", -5);
  }
  // The first file closed with its block, so what is read from here on comes from the disk.
  PreferencesFile file(folder);
  // Opening a file also makes it the one behind `Current()`.
  EXPECT_EQ(Preferences::Current().GetString(awkward), awkward);
  EXPECT_TRUE(file.Plain().HasKey("empty"));
  EXPECT_EQ(file.Plain().GetFloat("volume"), 0.3f);
  EXPECT_FALSE(file.Plain().HasKey("gone"));
  EXPECT_FALSE(file.Plain().HasKey("turns"));
  EXPECT_EQ(ProtectedPreferences::Current().GetInt("turns"), -5);
}

TEST_F(Storage, ATextThatIsNoNumberGivesTheFallback) {
  PreferencesFile file;
  // "3 bones" only begins with a number, "nan" and "inf" are not finite, and 1e99 is too large for
  // an int or a float; each must give 7 rather than a part or a limit.
  for (const char* text : {"", "3 bones", "nan", "inf", "1e99"}) {
    file.Plain().SetString("number", text);
    EXPECT_EQ(file.Plain().GetInt("number", 7), 7) << text;
    EXPECT_EQ(file.Plain().GetFloat("number", 7), 7) << text;
  }
}

TEST_F(Storage, AProtectedValueIsSecretAndReadsAsAbsentOnceChangedOrMoved) {
  PreferencesFile file(folder);
  for (const char* key : {"kept", "changed", "moved"}) file.Protected().SetString(key, "double six");
  auto database = OpenBehindTheGamesBack();
  const auto stored = database.Query("SELECT value FROM protected WHERE key = 'kept'").at(0).at(0);
  // Both rows held the same text, so "moved" now has a value that is valid in itself; it can be
  // refused only if a value is bound to its key.
  database.Execute("UPDATE protected SET value = ? WHERE key = 'moved'", {stored});
  // Replaces the first eight Base64 characters, which are six bytes, and keeps the length:
  // `substr` counts from 1, so 9 is the first character kept.
  database.Execute("UPDATE protected SET value = 'AAAAAAAA' || substr(value, 9) WHERE key = 'changed'");

  EXPECT_THAT(*Base64::Decode(stored), Not(HasSubstr("double six")));
  EXPECT_EQ(file.Protected().GetString("kept"), "double six");
  EXPECT_FALSE(file.Protected().HasKey("changed"));
  EXPECT_FALSE(file.Protected().HasKey("moved"));
  EXPECT_EQ(fs::status(folder / PreferencesFile::kKeyFileName).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, EveryUnreadableFileIsSetAsideAndTheGameStartsAfresh) {
  // The second round finds the names ending in 1 taken and must move on to 2, without overwriting
  // what was set aside before.
  for (const std::string number : {"1", "2"}) {
    const std::string rubbish(5000, number[0]);
    for (auto name : {PreferencesFile::kFileName, PreferencesFile::kKeyFileName}) ReplaceFile(folder / name, rubbish);
    PreferencesFile file(folder);
    file.Protected().SetInt("turns", 2);
    EXPECT_EQ(file.Protected().GetInt("turns"), 2);
    EXPECT_EQ(*ReadFile(folder / ("preferences.db.unreadable-" + number), rubbish.size()), rubbish);
    EXPECT_EQ(*ReadFile(folder / ("preferences.key.unreadable-" + number), rubbish.size()), rubbish);
    EXPECT_THAT(time.TakeErrors(), ElementsAre(HasSubstr("afresh"), HasSubstr("afresh")));
  }
}

TEST_F(Storage, AKeyFileFarLargerThanAKeyIsSetAsideWithoutBeingRead) {
  PreferencesFile(folder).Plain().SetString("game", "kept");
  // Widened before the shift, because 100 << 30 does not fit an int.
  const auto huge = std::uintmax_t{100} << 30;  // Sparse: no disk is needed, nor the memory.
  fs::resize_file(folder / PreferencesFile::kKeyFileName, huge);
  PreferencesFile file(folder);
  // Only the key file was spoilt, and plain values do not depend on it.
  EXPECT_EQ(file.Plain().GetString("game"), "kept");
  file.Protected().SetInt("turns", 2);
  EXPECT_EQ(file.Protected().GetInt("turns"), 2);
  EXPECT_EQ(fs::file_size(folder / "preferences.key.unreadable-1"), huge);
  EXPECT_THAT(time.TakeErrors(), ElementsAre(HasSubstr("preferences.key cannot be read")));
}

TEST_F(Storage, AFileCutShortIsSetAsideToo) {
  PreferencesFile(folder).Plain().SetString("game", std::string(100'000, 'x'));
  // The value alone takes 100,000 bytes, so the cut leaves a database with a proper beginning and
  // its later pages gone, unlike rubbish that is wrong from the first byte.
  fs::resize_file(folder / PreferencesFile::kFileName, 30'000);
  EXPECT_FALSE(PreferencesFile(folder).Plain().HasKey("game"));
  EXPECT_EQ(fs::file_size(folder / "preferences.db.unreadable-1"), 30'000);
}

TEST_F(Storage, ADatabaseWithTablesOfAnotherShapeIsSetAsideToo) {
  // A healthy database this time, whose table has the expected name but only this one column.
  Database::Open(folder / PreferencesFile::kFileName, "CREATE TABLE plain (name TEXT)");
  PreferencesFile(folder).Plain().SetString("game", "new");
  EXPECT_EQ(PreferencesFile(folder).Plain().GetString("game"), "new");
  EXPECT_TRUE(fs::exists(folder / "preferences.db.unreadable-1"));
}

TEST_F(Storage, AWriteThatTheDiskRefusesFailsAndLeavesTheOldValue) {
  PreferencesFile file(folder);
  file.Plain().SetString("game", "old");
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Caps the size of files this process may write, which makes a write fail without filling a
  // disk. The hard limit stays as it was, so that the soft one can be raised again.
  const rlimit full{100'000, roomy.rlim_max};
  // Going over the limit raises SIGXFSZ, which by default ends the process; when it is ignored,
  // the write returns an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const auto write = [&] { file.Plain().SetString("game", std::string(500'000, 'x')); };
  // The result is only kept here and checked after the limit is lifted, since the limit holds for
  // the whole process, including any file a test report goes to.
  const bool hasFailed = testing::Value(write, testing::Throws<IoError>());
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_TRUE(hasFailed);
  EXPECT_EQ(file.Plain().GetString("game"), "old");
}

TEST(DiskTrouble, AFullOrReadOnlyDiskIsToldApartAndAFailedFirstStartLeavesNoDatabase) {
  for (const auto trouble : {DiskTrouble::Full, DiskTrouble::ReadOnly}) {
    SmallDisk disk;
    if (!disk.IsThere()) GTEST_SKIP() << SmallDisk::kAbsent;
    // Created while the disk still accepts writes, so the failure comes from opening the
    // preferences and not from making the folder.
    const DataFolder folder(disk.Path() / "pelmar");
    trouble == DiskTrouble::Full ? disk.Fill() : disk.MakeReadOnly();
    try {
      PreferencesFile file(folder);
      ADD_FAILURE() << "The preferences opened";
    } catch (const IoError& error) {
      EXPECT_EQ(error.Trouble(), trouble) << error.what();
    }
    EXPECT_FALSE(fs::exists(folder / PreferencesFile::kFileName));
  }
}

TEST_F(Storage, OneProgramAtATimeHoldsAFolderUntilItLetsGo) {
  // The lock lasts only as long as the call, so this can be tried once against `first` and again
  // after it has gone.
  const auto second = [&] { FolderLock another(folder); };
  {
    const FolderLock first(folder);
    try {
      second();
      ADD_FAILURE() << "Two held the folder";
    } catch (const IoError& error) {
      EXPECT_EQ(error.Trouble(), DiskTrouble::InUse);
    }
  }
  EXPECT_NO_THROW(second());
  EXPECT_THROW(DataFolder(""), IoError);
}

TEST_F(Storage, AKillLeavesAPreferenceAtItsOldOrItsNewValue) {
  // The value is one letter repeated 20,000 times, so a mixture of two writes or a shortened one
  // matches no step.
  const auto gameOf = [](int step) { return std::string(20'000, static_cast<char>('a' + step % 26)); };
  // The delays are 1, 3, 9 and so on up to 19,683 microseconds, which spreads the kills over
  // different moments of a write. The rounds share a folder, so each opens what the last kill left
  // behind.
  for (int microseconds = 1; microseconds < 20'000; microseconds *= 3) {
    if (fork() == 0) {
      PreferencesFile file(folder);
      // Written before the timer is set, so a value exists at any kill, and the fallback "lost"
      // below counts as a failure.
      file.Plain().SetString("game", gameOf(0));
      // SIGKILL lets no destructor or cleanup run, and it is also the only way out of the endless
      // loop below.
      std::signal(SIGALRM, [](int) { raise(SIGKILL); });
      ualarm(microseconds, 0);
      for (int step = 1;; ++step) file.Plain().SetString("game", gameOf(step));
    }
    wait(nullptr);
    const auto game = PreferencesFile(folder).Plain().GetString("game", "lost");
    EXPECT_TRUE(game == gameOf(game[0] - 'a')) << microseconds;
  }
}

TEST_F(Storage, GamesThatStartTogetherOnAnEmptyFolderShareOneFileAndOneKey) {
  const std::vector<std::string> games{"one", "two", "three", "four"};
  for (const auto& game : games) {
    // The parent goes on to start the next game, while the child does its one write and leaves
    // through `_exit`. Otherwise it would fork games of its own and run the fixture's cleanup on
    // the folder they share.
    if (fork() != 0) continue;
    RunReportingErrors([&] { PreferencesFile(folder).Protected().SetString(game, "here"); });
    _exit(0);
  }
  while (wait(nullptr) > 0) continue;
  PreferencesFile file(folder);
  // If two games had each made a key, the values written with the losing one would read as absent
  // here.
  for (const auto& game : games) EXPECT_EQ(file.Protected().GetString(game), "here") << game;
}

TEST_F(Storage, DevicesOpenedOnASecondThreadServeTheFirstAndWriteThrough) {
  {
    auto opening =
        std::async(std::launch::async, [&] { return std::make_unique<Devices>(folder, Devices::Kind::Sealed); });
    // Made on one thread and used on another, so `Current()` must not be tied to the thread that
    // opened the devices.
    const std::unique_ptr<Devices> devices = opening.get();
    Preferences::Current().SetString("mode", "block");
    ProtectedPreferences::Current().SetInt("turns", 3);
    EXPECT_TRUE(Audio::Exists() && Haptics::Exists());
  }
  PreferencesFile file(folder);
  EXPECT_EQ(file.Plain().GetString("mode"), "block");
  EXPECT_EQ(file.Protected().GetInt("turns"), 3);
}

TEST_F(Storage, AFailedTransactionWritesNothing) {
  auto database = Database::InMemory("CREATE TABLE bones (key TEXT PRIMARY KEY)");
  // The second insert breaks the primary key, and the first, valid by itself, must be undone with
  // it.
  const auto insertTwice = [&] {
    for (int i = 0; i < 2; ++i) database.Execute("INSERT INTO bones VALUES (?)", {"64"});
  };
  EXPECT_THROW(database.Transaction(insertTwice), IoError);
  EXPECT_TRUE(database.Query("SELECT key FROM bones").empty());
}

TEST_F(Storage, TheBundleCacheGivesOnlyTheVersionAskedForAndOnlyUndamaged) {
  const auto first = *Hash128::Parse(std::string(32, '1'));
  // The same kind of hash in the form of a weak ETag, with its prefix and quotes.
  const auto second = *Hash128::Parse("W/\"" + std::string(32, 'f') + "\"");
  // As long as a hash but made of path steps, so checking the length alone would let it through.
  EXPECT_FALSE(Hash128::Parse("../../../../../../../../../../ab"));
  BundleCache cache(folder);
  // Used directly as a path, this name would climb out of the cache; the file is looked for inside
  // `bundles` below.
  cache.Store("../../wave", first, "one\ntwo");
  EXPECT_EQ(*cache.Find("../../wave", first), "one\ntwo");
  EXPECT_FALSE(cache.Find("../../wave", second));

  const fs::path file = fs::directory_iterator(folder / "bundles")->path();
  std::ofstream(file, std::ios::app) << "three";
  EXPECT_FALSE(cache.Find("../../wave", first));
  // Again a sparse file of 100 GiB, which must be turned down without its contents being loaded.
  fs::resize_file(file, std::uintmax_t{100} << 30);
  EXPECT_FALSE(cache.Find("../../wave", first));
}

}  // namespace
}  // namespace pelmar
