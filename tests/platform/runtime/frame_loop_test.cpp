/*
 * Drives a FrameLoop through VirtualTime, so that frames, clocks and waits move only when a test
 * steps them. The tests cover how the game, unscaled and real clocks drift apart, how the loop
 * treats a throwing callback, how long it may sleep, and how it takes work from another thread. A
 * table at the end checks date texts by parsing them and writing them back.
 */
#include "platform/runtime/frame_loop.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;

// Sixty paused frames add 1s to the unscaled and real clocks and nothing to the game clock. The
// 10s step then adds kLongestFrame to the first two kinds of scaled time, game and unscaled, but
// its full length to real time: 1s + 10s = 11s.
TEST(FrameLoop, KeepsThreeClocksThroughAPauseAndAStall) {
  VirtualTime time;
  time.Loop().SetTimeScale(0);
  time.StepFrames(60);
  time.Loop().SetTimeScale(1);
  time.Loop().Step(10s);

  EXPECT_EQ(time.Loop().Now(Clock::Game), FrameLoop::kLongestFrame);
  EXPECT_EQ(time.Loop().Now(Clock::Unscaled), 1s + FrameLoop::kLongestFrame);
  EXPECT_EQ(time.Loop().Now(Clock::Real), 11s);
  EXPECT_EQ(UtcNow(), VirtualTime::kStart + 11s);
}

TEST(FrameLoop, GoesOnAfterACallbackFails) {
  VirtualTime time;
  int updates = 0;
  // Subscribed before the counting callback, so the count reaches 1 only if the loop carries on
  // after the throw.
  const auto failing =
      time.Loop().On(FramePhase::Update, [] { throw Error("a", std::make_exception_ptr(FormatError("b"))); });
  const auto counting = time.Loop().On(FramePhase::Update, [&] { ++updates; });
  time.StepFrames();

  EXPECT_EQ(updates, 1);
  EXPECT_THAT(time.TakeErrors(), ElementsAre("Unhandled error: <Error> a (<FormatError> b ())"));
}

TEST(FrameLoop, SleepsUntilItsNextWait) {
  VirtualTime time;
  EXPECT_EQ(time.Loop().IdleTime(), FrameLoop::kLongestFrame);
  const auto wait = time.Loop().After(50ms, Clock::Game, [] {});
  EXPECT_EQ(time.Loop().IdleTime(), 50ms);
  // At scale 0 a wait on the game clock cannot come due, so it no longer shortens the sleep.
  time.Loop().SetTimeScale(0);
  EXPECT_EQ(time.Loop().IdleTime(), FrameLoop::kLongestFrame);
  time.Loop().KeepAwake();
  EXPECT_EQ(time.Loop().IdleTime(), 0ms);
}

TEST(FrameLoop, RunsWorkPostedByASecondThread) {
  VirtualTime time;
  constexpr int kPosts = 200;
  int done = 0;
  // Joined on destruction, before the counter and loop it uses, as those are declared earlier. The
  // counter is a plain int because the posted work runs inside StepFrames, on the thread that
  // reads it.
  const std::jthread poster([&] {
    for (int i = 0; i < kPosts; ++i) time.Loop().Post([&] { ++done; });
  });
  while (done < kPosts) time.StepFrames();
  EXPECT_EQ(done, kPosts);
}

TEST(DateTime, ReadsEveryZoneFormAndRefusesTheRest) {
  const auto reread = [](const char* text) { return ParseDateTime(text).Map(ToIsoText).GetOrElse("refused"); };
  // A text without a zone is read as UTC, and an offset is subtracted: 02:00 at +02:00 becomes
  // 00:00Z. Fractions are cut, not rounded, to seven digits, so .123456789 gives .1234567, and
  // trailing zeros go.
  for (const auto& [text, expected] : {
           std::pair{"2030-01-01T00:00:00Z", "2030-01-01T00:00:00Z"},
           {"2030-01-01T00:00:10.250", "2030-01-01T00:00:10.25Z"},
           {"2030-01-01 12:00:00Z", "2030-01-01T12:00:00Z"},
           {"2030-01-01T0!0:00:00Z", "refused"},
           {"2030-01-01T00:00:", "refused"},
           {"2030-01-01T00:00:0-Z", "refused"},
           {"2030-01-01T02:00:00.123456789+02:00", "2030-01-01T00:00:00.1234567Z"},
           {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
           {"2030-02-30T00:00:00Z", "refused"},
           {"2030-01-01T00:00:00Zx", "refused"},
           {"", "refused"},
       }) {
    EXPECT_EQ(reread(text), expected) << text;
  }
}

}  // namespace
}  // namespace pelmar
