/*
 * Checks the title and message built from the game's name, the data folder and the error when the
 * game cannot start.
 */
#include "platform/device/shell/start_failure.h"

#include <gmock/gmock.h>

#include "platform/device/storage/files.h"

namespace pelmar {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(StartFailure, SaysWhatIsWrongWithTheFolderAndWhatToDoInPlainWords) {
  struct Case {
    DiskTrouble Trouble;
    const char* Wrong;
    const char* ToDo;
  };
  // The error's text is the same in each case, so the differing advice has to come from the
  // trouble alone. For `Other` the error's own text must appear in the message.
  for (const auto& [trouble, wrong, toDo] :
       {Case{DiskTrouble::Full, "the disk there is full", "Free some space on it, or choose another folder"},
        Case{DiskTrouble::ReadOnly, "may not write there", "Let it write there, or choose another folder"},
        Case{DiskTrouble::InUse, "is already open on", "Go on playing in the window that is open"},
        Case{DiskTrouble::Other, "database is locked", "Check the folder, or choose another folder"}}) {
    const auto failure = StartFailure::Of("Pelmar!", "/home/ann/games", IoError("database is locked", trouble));
    EXPECT_EQ(failure.Title, "Pelmar! cannot start");
    EXPECT_THAT(failure.Message,
                AllOf(HasSubstr("\n/home/ann/games\n"), HasSubstr(wrong), HasSubstr(toDo), HasSubstr("--data-dir")));
  }
  // An empty folder name gets its own wording. It is not the same as `Nothing` below, where there
  // is no folder to speak of and the error's text is the whole message.
  EXPECT_THAT(StartFailure::Of("Pelmar!", "", IoError("empty")).Message, HasSubstr("has an empty name"));
  const Error noHome("There is no home folder");
  EXPECT_EQ(StartFailure::Of("Pelmar!", Nothing, noHome).Message, noHome.what());
}

}  // namespace
}  // namespace pelmar
