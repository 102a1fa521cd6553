#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/runtime/event.h"
#include "platform/runtime/stream.h"

namespace pelmar {

/// The sending end of a stream. Its subscribers hear nothing more, not even a completion, once it is destroyed.
template <class T>
class Subject {
 public:
  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) {
    _observers->Raise([&](const Observer<T>& observer) { observer.OnNext(value); });
  }

  void OnError(const std::exception_ptr& error) {
    End([&](const Observer<T>& observer) { observer.OnError(error); });
  }

  void OnCompleted() {
    End([](const Observer<T>& observer) { observer.OnCompleted(); });
  }

  /// Subscribing after the subject's end gives only the completion.
  Stream<T> AsStream() const {
    return Stream<T>([weak = std::weak_ptr(_observers)](Observer<T> observer) {
      const auto observers = weak.lock();
      if (observers && !observers->HasEnded) {
        return observers->Subscribe([observer = std::move(observer)](const Message& message) { message(observer); });
      }
      observer.OnCompleted();
      return Subscription();
    });
  }

  Subscription Subscribe(std::function<void(const T&)> onNext) const { return AsStream().Subscribe(std::move(onNext)); }

  bool HasEnded() const { return _observers->HasEnded; }

 private:
  using Message = std::function<void(const Observer<T>&)>;

  struct Observers : Event<const Message&> {
    bool HasEnded = false;
  };

  void End(const Message& message) {
    const auto observers = _observers;
    if (std::exchange(observers->HasEnded, true)) return;
    observers->Raise(message);
    observers->Clear();
  }

  std::shared_ptr<Observers> _observers = std::make_shared<Observers>();
};

/// A subject that remembers its latest value and hands it to each new subscriber at once.
template <class T>
class BehaviorSubject {
 public:
  explicit BehaviorSubject(T initial) : _state(std::make_shared<State>(std::move(initial))) {}
  BehaviorSubject(const BehaviorSubject&) = delete;
  BehaviorSubject& operator=(const BehaviorSubject&) = delete;

  const T& Value() const { return _state->Latest; }

  // By value: a subscriber may send the next one while this one is still being delivered.
  void OnNext(T value) {
    _state->Latest = value;
    _state->Changes.OnNext(value);
  }

  void OnCompleted() { _state->Changes.OnCompleted(); }

  Stream<T> AsStream() const {
    return Stream<T>([weak = std::weak_ptr(_state), changes = _state->Changes.AsStream()](Observer<T> observer) {
      // One observer for both, so that the first value and the changes pass through the same operator state.
      const auto shared = std::make_shared<Observer<T>>(std::move(observer));
      auto subscription =
          changes.Observe({[shared](const T& value) { shared->OnNext(value); }, shared->OnError, shared->OnCompleted});
      if (const auto state = weak.lock(); state && !state->Changes.HasEnded()) shared->OnNext(T(state->Latest));
      return subscription;
    });
  }

  Subscription Subscribe(std::function<void(const T&)> onNext) const { return AsStream().Subscribe(std::move(onNext)); }

 private:
  struct State {
    explicit State(T initial) : Latest(std::move(initial)) {}

    T Latest;
    Subject<T> Changes;
  };

  std::shared_ptr<State> _state;
};

/// A value that can be watched: like a BehaviorSubject, but setting an equal value tells nobody.
template <class T>
class ReactiveProperty : private BehaviorSubject<T> {
 public:
  explicit ReactiveProperty(T initial = T()) : BehaviorSubject<T>(std::move(initial)) {}

  using BehaviorSubject<T>::AsStream;
  using BehaviorSubject<T>::OnCompleted;
  using BehaviorSubject<T>::Subscribe;
  using BehaviorSubject<T>::Value;

  void SetValue(T value) {
    if (!(value == Value())) this->OnNext(std::move(value));
  }
};

}  // namespace pelmar
