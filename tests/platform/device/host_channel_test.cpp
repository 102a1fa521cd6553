/*
 * Runs a channel over two real pipes, with the test playing the host at the far ends, and checks a
 * line splitter on its own. The fixture puts the texts it hears and the final "closed" into one
 * list, so that order and ending are checked together. A test writes to a pipe or drops one of its
 * ends, then steps until the list shows what it waits for.
 */
#include <future>
#include <optional>

#include <gmock/gmock.h>

#include "platform/device/file_descriptor.h"
#include "platform/device/host/line_splitter.h"
#include "platform/device/host/stdio_host_channel.h"
#include "support/other_threads.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each end is optional so that a test can close it early by resetting it; a reader meets the end
// of the text only once the writer is gone.
struct Pipe {
  Pipe() {
    int ends[2] = {-1, -1};
    EXPECT_EQ(pipe(ends), 0);
    Reader.emplace(ends[0]);
    Writer.emplace(ends[1]);
  }

  void WriteAndClose(const std::string& text) {
    // A text larger than the pipe's buffer blocks here until somebody reads, so a long one has to
    // be written from another thread.
    EXPECT_EQ(write(Writer->Number(), text.data(), text.size()), std::ssize(text));
    Writer.reset();
  }

  std::string ReadToEnd() {
    std::string text;
    char buffer[4096];
    // `read` gives 0 at the end and -1 on failure, and both end the loop.
    for (ssize_t count = 0; (count = read(Reader->Number(), buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    return text;
  }

  std::optional<FileDescriptor> Reader;
  std::optional<FileDescriptor> Writer;
};

class HostChannel : public testing::Test {
 protected:
  HostChannel() {
    subscriptions += channel->OnText.Subscribe([this](const std::string& text) { heard.push_back(text); });
    subscriptions += channel->OnClosed.Subscribe([this] { heard.emplace_back("closed"); });
  }

  void StepUntilClosed() {
    StepUntil([this] { return !heard.empty() && heard.back() == "closed"; });
  }

  VirtualTime time;
  Pipe fromHost;
  Pipe toHost;
  // Declared after the pipes, so it is destroyed before the ends whose numbers it was given.
  std::optional<StdioHostChannel> channel{std::in_place, fromHost.Reader->Number(), toHost.Writer->Number()};
  std::vector<std::string> heard;
  Subscriptions subscriptions;
};

TEST(LineSplitter, JoinsALineThatArrivesInPieces) {
  LineSplitter splitter(5);
  EXPECT_TRUE(splitter.Feed("ab").IsEmpty());
  EXPECT_THAT(splitter.Feed("cde\nfgh").Texts, ElementsAre("abcde"));
  // The limit is 5: "abcde" just fits, while "fgh" and "ijk" join to 6 characters and are only
  // counted.
  EXPECT_EQ(splitter.Feed("ijk\n").OverLong, 1);
}

TEST_F(HostChannel, DeliversEveryLineInOrderButAnOverLongOneAndThenCloses) {
  const std::jthread host([this] {
    // The carriage return is stripped, the empty line gives no entry, and "three" has no line
    // break, so only the closing of the pipe completes it.
    fromHost.WriteAndClose("one\r\n\n" + std::string(StdioHostChannel::kLongestLine + 1, 'x') + "\ntwo\nthree");
  });
  StepUntilClosed();
  EXPECT_THAT(heard, ElementsAre("one", "two", "three", "closed"));
  EXPECT_THAT(time.TakeErrors(), ElementsAre(HasSubstr("Dropped")));
}

TEST_F(HostChannel, AFloodOfShortLinesIsSpreadOverFrames) {
  std::vector<std::string> expected;
  std::string flood;
  for (int i = 0; i < 900; ++i) flood += expected.emplace_back(std::to_string(i)) + '\n';
  fromHost.WriteAndClose(flood);
  StepUntil([this] { return !heard.empty(); });
  // All 900 lines, 3490 bytes, were in the pipe before the first step, so a shorter list here
  // means the channel held some back for later frames.
  EXPECT_LT(heard.size(), expected.size());
  StepUntilClosed();
  expected.emplace_back("closed");
  EXPECT_EQ(heard, expected);
}

TEST_F(HostChannel, AHostThatReadsLateHoldsNothingUpAndMissesNothing) {
  std::string expected;
  for (int i = 0; i < 1000; ++i) {
    const auto text = std::to_string(i) + std::string(1000, '.');
    // This comes to about a megabyte with nobody reading yet, far more than a pipe usually holds,
    // so `Send` must not wait for the host.
    channel->Send(text);
    expected += text + '\n';
  }
  auto received = std::async(std::launch::async, [this] { return toHost.ReadToEnd(); });
  // The reader is already running, because unsent lines can drain only while somebody reads. The
  // writing end goes last, which lets `ReadToEnd` finish.
  channel.reset();
  toHost.Writer.reset();
  EXPECT_TRUE(received.get() == expected);
}

TEST_F(HostChannel, AHostThatClosesItsEarClosesTheChannelAndKillsNobody) {
  // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process; here it
  // must become an error and a closed channel.
  toHost.Reader.reset();
  channel->Send("anyone there?");
  StepUntilClosed();
  EXPECT_THAT(time.TakeErrors(), ElementsAre(HasSubstr("Cannot write to the host")));
}

}  // namespace
}  // namespace pelmar
