/*
 * Lets an error escape from a thread in a child process and then reads the report from the folder
 * both processes see.
 */
#include "platform/device/mobile/crash_reporting.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/device/storage/data_folder.h"
#include "platform/device/storage/files.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

TEST(CrashReportingDeathTest, LeavesTheUncaughtErrorInTheDataFolder) {
  TemporaryFolder temporary;
  const DataFolder folder(temporary.Path());
  LocalCrashReporting reporting(folder);
  reporting.SetReportUncaughtExceptionsAsFatal(true);
  // The temporary thread is joined before the statement ends, so the child cannot leave early.
  EXPECT_DEATH(std::jthread([] { throw Error("a 29th bone"); }), "");
  EXPECT_THAT(*ReadFile(folder / LocalCrashReporting::kFileName, 1 << 20), testing::StartsWith("a 29th bone\n"));
}

}  // namespace
}  // namespace pelmar
