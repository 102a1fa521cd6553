/*
 * Tests coroutine tasks: how they wait, pass on results and errors, and stop when their scope or
 * owner goes. Small coroutines serve as the work, while VirtualTime moves the frames they wait for
 * and collects errors that nobody received. The last test uses a real promise to hold background
 * work at a known point.
 */
#include "platform/runtime/task.h"

#include <gmock/gmock.h>

#include "platform/runtime/background.h"
#include "platform/runtime/completion_source.h"
#include "support/other_threads.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The parameters are taken by value, so the coroutine owns them after the caller's temporaries are
// gone.
Task<> RunAfter(TimeSpan delay, std::function<void()> action) {
  auto pause = Delay(delay);
  co_await pause;
  action();
}

Task<int> Doubled(Task<int> source) {
  const int value = co_await source;
  co_return value * 2;
}

// The progress pointer is copied into the coroutine, so its use count tells whether the coroutine
// still exists.
Task<> CancelOwnScope(TaskScope* scope, std::shared_ptr<int> progress) {
  auto frame = NextFrame();
  co_await frame;
  // Cancelling does not cut off running code: the first increment still happens. The next co_await
  // ends the coroutine, even though its task is already complete, so the count stays at 1.
  scope->CancelAll();
  ++*progress;
  auto done = CompletedTask();
  co_await done;
  ++*progress;
}

TEST(Task, ADelayEndsOnItsFrameAndOnlyGameTimeStandsStillInAPause) {
  VirtualTime time;
  time.StepFrames(7);
  auto game = Delay(100ms);
  auto real = DelayRealtime(100ms);
  // Five frames of 1/60s make about 83ms, short of 100ms; the sixth reaches it. That frame runs in
  // a pause, so only the real delay ends, and the game delay needs the 20ms given later.
  time.StepFrames(5);
  time.Loop().SetTimeScale(0);
  EXPECT_FALSE(real.IsDone());
  time.StepFrames();
  EXPECT_TRUE(real.IsDone());
  EXPECT_FALSE(game.IsDone());
  time.Loop().SetTimeScale(1);
  time.Advance(20ms);
  EXPECT_TRUE(game.IsDone());
}

TEST(Task, CarriesAnOutcomeToAllWhoWait) {
  VirtualTime time;
  const CompletionSource<int> source;
  auto early = Doubled(source.GetTask());
  EXPECT_TRUE(source.TrySetResult(4));
  EXPECT_FALSE(source.TrySetResult(5));
  EXPECT_EQ(early.Result(), 8);
  EXPECT_EQ(Doubled(source.GetTask()).Result(), 8);

  EXPECT_THROW(Doubled(FailedTask<int>(std::make_exception_ptr(TimeoutError()))).Result(), TimeoutError);
  // The error went to the one who asked for the result, so it is not also reported as unhandled.
  EXPECT_THAT(time.TakeErrors(), IsEmpty());
}

TEST(TaskScope, CancelsItsTasksWhenItEndsAndReportsTheirErrors) {
  VirtualTime time;
  {
    TaskScope scope;
    scope.Start(RunAfter(1s, [] { throw Error("first"); }));
    // Due at 2s, but the scope ends at 1s and cancels it, so the later advance finds no error.
    scope.Start(RunAfter(2s, [] { throw Error("second"); }));
    time.Advance(1s);
    EXPECT_THAT(time.TakeErrors(), ElementsAre(HasSubstr("first")));
  }
  time.Advance(2s);
  EXPECT_THAT(time.TakeErrors(), IsEmpty());
}

TEST(TaskScope, ATaskThatCancelsItsOwnScopeStopsAtItsNextWait) {
  VirtualTime time;
  TaskScope scope;
  const auto progress = std::make_shared<int>(0);
  scope.Start(CancelOwnScope(&scope, progress));
  time.StepFrames(3);
  EXPECT_EQ(*progress, 1);
  EXPECT_EQ(progress.use_count(), 1) << "the coroutine was not destroyed";
}

TEST(WhenAll, GivesUpOnLateTasksWithoutCancellingThem) {
  // The limit is 2s. With a 3s task the result is false, yet one more second brings the finished
  // count to 2: the late task went on running.
  for (const auto& [slowest, isInTime] : {std::pair{1s, true}, {3s, false}}) {
    VirtualTime time;
    TaskScope late;
    int finished = 0;
    std::vector<Task<>> tasks;
    for (const TimeSpan delay : {slowest, 0s}) tasks.push_back(RunAfter(delay, [&] { ++finished; }));
    auto all = WhenAll(std::move(tasks), 2s, late);
    time.Advance(2s);
    EXPECT_EQ(all.Result(), isInTime);
    time.Advance(1s);
    EXPECT_EQ(finished, 2);
  }
}

TEST(InBackground, HoldsUpNeitherItsCallerNorOneWhoCancelsIt) {
  VirtualTime time;
  std::promise<int> answer;
  // Sharing the future lets the lambda be copied and run by two jobs, which both block until the
  // promise is set.
  const auto awaitAnswer = [pending = answer.get_future().share()] { return pending.get(); };
  auto kept = InBackground(awaitAnswer);
  // This temporary task is destroyed at the end of the statement while its job is blocked. If that
  // waited for the job, the test would hang, as the value is set on the next line.
  EXPECT_FALSE(InBackground(awaitAnswer).IsDone());
  answer.set_value(6);
  EXPECT_EQ(Finish(std::move(kept)), 6);
}

}  // namespace
}  // namespace pelmar
