#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/runtime/completion_source.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/option.h"
#include "platform/runtime/subscription.h"

namespace pelmar {

/// The three callbacks of one who listens to a stream. After an error or the completion nothing more arrives.
template <class T>
struct Observer {
  std::function<void(const T&)> OnNext;
  std::function<void(const std::exception_ptr&)> OnError = ReportUnhandled;
  std::function<void()> OnCompleted = [] {};
};

/// Values that arrive over time. A stream is a cheap recipe: nothing happens until it is subscribed to, and every
/// subscriber gets operators of its own. Delivery is synchronous, so a subscriber's error reaches the sender.
template <class T>
class Stream {
 public:
  using Source = std::function<Subscription(Observer<T>)>;

  /// A stream on which nothing ever arrives.
  Stream() : _source([](Observer<T>) { return Subscription(); }) {}
  explicit Stream(Source source) : _source(std::move(source)) {}

  Subscription Subscribe(std::function<void(const T&)> onNext) const { return _source({std::move(onNext)}); }
  Subscription Observe(Observer<T> observer) const { return _source(std::move(observer)); }

  Stream Where(auto predicate) const {
    return Through<T>([predicate](const T& value, const Observer<T>& out) {
      if (std::invoke(predicate, value)) out.OnNext(value);
    });
  }

  template <class Function, class Result = std::remove_cvref_t<std::invoke_result_t<Function, const T&>>>
  Stream<Result> Map(Function function) const {
    return Through<Result>(
        [function](const T& value, const Observer<Result>& out) { out.OnNext(std::invoke(function, value)); });
  }

  Stream SkipWhile(auto predicate) const {
    return Through<T>([predicate, isOpen = false](const T& value, const Observer<T>& out) mutable {
      isOpen = isOpen || !predicate(value);
      if (isOpen) out.OnNext(value);
    });
  }

  /// Passes a value on, then drops those that follow it within the window.
  Stream ThrottleFirst(TimeSpan window, Clock clock = Clock::Game) const {
    return Through<T>([window, clock, opensAt = TimeSpan::min()](const T& value, const Observer<T>& out) mutable {
      const auto now = FrameLoop::Current().Now(clock);
      if (now < opensAt) return;
      opensAt = now + window;
      out.OnNext(value);
    });
  }

  /// Passes a value on once `quiet` has gone by without a newer one.
  Stream Debounce(TimeSpan quiet, Clock clock = Clock::Game) const {
    return Stream([source = *this, quiet, clock](Observer<T> out) {
      auto held = std::make_shared<std::pair<Subscription, Subscription>>();
      // Each value of a burst is written over the one before, in place: values may be large, and bursts long.
      auto latest = std::make_shared<std::optional<T>>();
      const auto hold = [&wait = held->first, latest, next = out.OnNext, quiet, clock](const T& value) {
        *latest = value;
        wait = FrameLoop::Current().After(quiet, clock, [next, latest] {
          // Taken out first: a listener may send the next value while it hears this one.
          const std::optional<T> last = std::exchange(*latest, std::nullopt);
          next(*last);
        });
      };
      held->second = source.Observe({hold, std::move(out.OnError), std::move(out.OnCompleted)});
      return Subscription([held] {});
    });
  }

  /// The first value. Fails with the stream's error, or with an InvalidOperationError when it completes without one.
  Task<T> First() const { return AwaitFirst(*this, Nothing, Clock::Game); }

  /// The same, failing with a TimeoutError when none has arrived in time.
  Task<T> First(TimeSpan timeout, Clock clock = Clock::Game) const { return AwaitFirst(*this, timeout, clock); }

 private:
  // `step` is copied for each subscriber, so what it captures is that subscriber's state.
  template <class Result>
  Stream<Result> Through(auto step) const {
    return Stream<Result>([source = *this, step](Observer<Result> out) {
      return source.Observe(
          {[own = step, out](const T& value) mutable { own(value, out); }, out.OnError, out.OnCompleted});
    });
  }

  static Observer<T> Completing(const CompletionSource<T>& first) {
    return {[first](const T& value) { first.TrySetResult(value); },
            [first](const std::exception_ptr& error) { first.TrySetError(error); },
            [first] { first.TrySetError(std::make_exception_ptr(InvalidOperationError("The stream is empty."))); }};
  }

  static Subscription TimingOut(const CompletionSource<T>& first, TimeSpan timeout, Clock clock) {
    return FrameLoop::Current().After(timeout, clock,
                                      [first] { first.TrySetError(std::make_exception_ptr(TimeoutError())); });
  }

  static Task<T> AwaitFirst(Stream stream, Option<TimeSpan> timeout, Clock clock) {
    const CompletionSource<T> first;
    const auto listening = stream.Observe(Completing(first));
    const auto limit = timeout ? TimingOut(first, *timeout, clock) : Subscription();
    auto arrival = first.GetTask();
    auto value = co_await arrival;
    co_return value;
  }

  Source _source;
};

/// The latest value of each stream as a pair, whenever either changes and both have one. It does not complete.
template <class Left, class Right>
Stream<std::pair<Left, Right>> CombineLatest(Stream<Left> lefts, Stream<Right> rights) {
  using Pair = std::pair<Left, Right>;
  return Stream<Pair>([lefts, rights](Observer<Pair> out) {
    const auto latest = std::make_shared<std::pair<std::optional<Left>, std::optional<Right>>>();
    const auto keep = [&](auto& slot) {
      return [latest, &slot, next = out.OnNext](const auto& value) {
        slot = value;
        if (latest->first && latest->second) next(Pair(*latest->first, *latest->second));
      };
    };
    const auto both = std::make_shared<Subscriptions>();
    *both += lefts.Observe({keep(latest->first), out.OnError});
    *both += rights.Observe({keep(latest->second), out.OnError});
    return Subscription([both] {});
  });
}

}  // namespace pelmar
