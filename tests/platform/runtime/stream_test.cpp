/*
 * Tests events and the streams built on them: who is called during a Raise, what state an operator
 * keeps, and when timed operators let a value through. Values enter through a Subject,
 * BehaviorSubject or ReactiveProperty, pass the operators and land in a Recording or a task.
 * VirtualTime supplies the clock where timing matters.
 */
#include <gmock/gmock.h>

#include "platform/runtime/subject.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Subscribes for as long as it lives. Values is declared before Listening because a source may
// deliver its current value during Subscribe, when the vector must already exist. The callback
// holds this, so a Recording must stay where it was built.
template <class T>
struct Recording {
  explicit Recording(const Stream<T>& stream)
      : Listening(stream.Subscribe([this](const T& value) { Values.push_back(value); })) {}

  std::vector<T> Values;
  Subscription Listening;
};

// The first listener logs a, removes r before its turn and adds n, which must wait for a later
// Raise. The next one logs d and destroys the event, so z is not reached: "ad".
TEST(Event, SurvivesListenersThatChangeIt) {
  auto event = std::make_unique<Event<>>();
  std::string calls;
  Subscription added;
  Subscription removed;
  const auto first = event->Subscribe([&] {
    calls += 'a';
    removed.Dispose();
    added = event->Subscribe([&] { calls += 'n'; });
  });
  removed = event->Subscribe([&] { calls += 'r'; });
  const auto destroyer = event->Subscribe([&] {
    calls += 'd';
    event.reset();
  });
  const auto last = event->Subscribe([&] { calls += 'z'; });
  event->Raise();
  EXPECT_EQ(calls, "ad");
}

TEST(Stream, GivesEachSubscriberItsOwnOperators) {
  ReactiveProperty<int> number(1);
  // SkipWhile keeps its state per subscription. The early recording is past it after the first 3,
  // so later 1 and 2 come through; the late one starts at 1, skips 1 and 2, and first hears 4.
  // Setting 3 twice is heard once.
  const auto changes = number.AsStream().SkipWhile([](int n) { return n < 3; }).Map([](int n) { return -n; });
  const Recording early(changes);
  for (const int value : {2, 3, 3, 1}) number.SetValue(value);
  const Recording late(changes);
  for (const int value : {2, 4}) number.SetValue(value);

  EXPECT_THAT(early.Values, ElementsAre(-3, -1, -2, -4));
  EXPECT_THAT(late.Values, ElementsAre(-4));
}

TEST(Stream, ThrottleKeepsTheFirstOfABurstAndDebounceTheLast) {
  VirtualTime time;
  Subject<int> subject;
  const Recording throttled(subject.AsStream().ThrottleFirst(1s));
  Recording debounced(subject.AsStream().Debounce(1s));
  // The values arrive at 0s, 0.5s, 1s and 2s. Throttling drops 2, which falls within a second of
  // 1. Debouncing lets 3 out at 2s, after a quiet second, and 4 is still pending when the
  // subscription is disposed at 2.5s.
  for (const auto& [value, gap] : {std::pair{1, 500ms}, {2, 500ms}, {3, 1000ms}, {4, 500ms}}) {
    subject.OnNext(value);
    time.Advance(gap);
  }
  debounced.Listening.Dispose();
  time.Advance(1s);

  EXPECT_THAT(throttled.Values, ElementsAre(1, 3, 4));
  EXPECT_THAT(debounced.Values, ElementsAre(3));
}

TEST(Stream, FirstGivesAValueOrSaysWhyNot) {
  VirtualTime time;
  BehaviorSubject<int> number(1);
  const auto above = [&](int floor) { return number.AsStream().Where([floor](int n) { return n > floor; }); };
  EXPECT_EQ(above(0).First().Result(), 1);

  // The subject holds 1, so none of these can finish at once. The 2 satisfies the first, the
  // second runs into its time limit, and the third, having no limit, fails when the stream
  // completes.
  auto soon = above(1).First(1s);
  auto late = above(2).First(1s);
  auto never = above(2).First();
  number.OnNext(2);
  time.Advance(1s);
  number.OnCompleted();
  EXPECT_EQ(soon.Result(), 2);
  EXPECT_THROW(late.Result(), TimeoutError);
  EXPECT_THROW(never.Result(), InvalidOperationError);
}

TEST(Stream, CombineLatestWaitsForBothSides) {
  BehaviorSubject<int> left(1);
  Subject<char> right;
  const Recording pairs(CombineLatest(left.AsStream(), right.AsStream()));
  left.OnNext(2);
  right.OnNext('a');
  left.OnNext(3);
  EXPECT_THAT(pairs.Values, ElementsAre(Pair(2, 'a'), Pair(3, 'a')));
}

}  // namespace
}  // namespace pelmar
