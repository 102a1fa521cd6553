/*
 * Checks how Dispatch::Retry spaces its attempts, when it stops and which error it passes on, all
 * in virtual time. The fixture's attempt notes the real second at which it runs and fails until
 * the chosen number is reached.
 */
#include "core/dispatch.h"

#include <gmock/gmock.h>

#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;

class DispatchTest : public testing::Test {
 protected:
  /// Fails until the attempt of that number, which gives it.
  Task<int> SucceedingAt(std::size_t success, RetryOptions options, Dispatch::RetryIf retryIf = {}) {
    const auto attempt = [this, success] {
      // Noted before the throw, so the size is the number of the current attempt and its error
      // message.
      attempts.push_back(ToSeconds(time.Loop().Now(Clock::Real)));
      if (attempts.size() < success) throw Error(std::to_string(attempts.size()));
      return static_cast<int>(success);
    };
    return Dispatch::Retry(attempt, options, std::move(retryIf), [this](const std::exception&) { ++retries; });
  }

  VirtualTime time;
  std::vector<double> attempts;
  int retries = 0;
};

TEST_F(DispatchTest, BacksOffAndFailsWithTheLastError) {
  auto task = SucceedingAt(9, {5, 0.5f, true});
  time.Advance(20s);

  // The waits double from 0.5 to 1, 2 and 4 seconds: five attempts, four retries.
  EXPECT_THAT(attempts, ElementsAre(0, 0.5, 1.5, 3.5, 7.5));
  EXPECT_EQ(retries, 4);
  EXPECT_THAT([&] { task.Result(); }, testing::ThrowsMessage<Error>("5"));
}

TEST_F(DispatchTest, WaitsInGameTimeUntilAnAttemptSucceeds) {
  auto task = SucceedingAt(3, {5, 1, false});
  time.Loop().SetTimeScale(0);
  time.Advance(10s);
  time.Loop().SetTimeScale(1);
  time.Advance(10s);

  // Game time stands still for the first ten seconds, so the one-second wait ends at 11. Without
  // doubling, the next ends at 12.
  EXPECT_THAT(attempts, ElementsAre(0, 11, 12));
  EXPECT_EQ(task.Result(), 3);
}

TEST_F(DispatchTest, GivesUpAtOnceWhenTheFilterRefusesOrNoAttemptIsLeft) {
  EXPECT_THROW(SucceedingAt(9, {5, 1, true}, [](const std::exception&) { return false; }).Result(), Error);
  // Even with no attempts allowed, the action runs once and its own error comes out.
  EXPECT_THROW(Dispatch::Retry([] { throw FormatError("no"); }, {.MaxAttempts = 0}).Result(), FormatError);
  EXPECT_EQ(attempts.size(), 1);
  EXPECT_EQ(retries, 0);
}

}  // namespace
}  // namespace pelmar
