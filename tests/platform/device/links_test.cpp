/*
 * One test puts a small shell script in the place of the link opener and checks which links reach
 * it and which are reported as errors.
 */
#include "platform/device/links.h"

#include <gmock/gmock.h>

#include "platform/device/storage/files.h"
#include "support/other_threads.h"
#include "support/temporary_folder.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Links, HandsOnlyWebAndMailLinksToTheOpenerAsOneUntouchedArgument) {
  VirtualTime time;
  TemporaryFolder folder;
  const auto opener = folder.Path() / "opener";
  // The script ends each argument with a bar in a log beside itself, so a link split in two would
  // show a second bar.
  ReplaceFile(opener, "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\n");
  permissions(opener, std::filesystem::perms::owner_all);
  const auto opened = [&] { return ReadFile(folder.Path() / "opener.log", 1 << 16).GetOrElse(""); };

  Links links(opener);
  // A shell would run `$(id)` and cut the link at the semicolon, so its arrival unchanged shows
  // that none was in between.
  for (const char* url : {"--help", "file:///etc/passwd", "https://pelmar.invalid/?a=$(id); b"}) links.Open(url);
  Links("no-such-opener").Open("mailto:help@pelmar.invalid");

  StepUntil([&] { return !opened().empty(); });
  EXPECT_EQ(opened(), "https://pelmar.invalid/?a=$(id); b|");
  EXPECT_THAT(time.TakeErrors(), ElementsAre(HasSubstr("--help"), HasSubstr("file:"), HasSubstr("no-such-opener")));
}

}  // namespace
}  // namespace pelmar
