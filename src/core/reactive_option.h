#pragma once

#include <utility>

#include "platform/runtime/option.h"
#include "platform/runtime/subject.h"

namespace pelmar {

/// An optional value that can be read and watched.
template <class T>
class IReactiveOption {
 public:
  virtual ~IReactiveOption() = default;

  virtual const Option<T>& Value() const = 0;
  /// A new subscriber gets the current value first.
  virtual Stream<Option<T>> OnChanges() const = 0;
  bool HasValue() const { return Value().IsSomething(); }
};

/// A view that cannot set the value. It must not outlive what it views.
template <class T>
class ReadonlyReactiveOption final : public IReactiveOption<T> {
 public:
  explicit ReadonlyReactiveOption(const IReactiveOption<T>& underlying) : _underlying(underlying) {}

  const Option<T>& Value() const override { return _underlying.Value(); }
  Stream<Option<T>> OnChanges() const override { return _underlying.OnChanges(); }

 private:
  const IReactiveOption<T>& _underlying;
};

/// An optional value that tells its subscribers of every change.
template <class T>
class ReactiveOption : public IReactiveOption<T> {
 public:
  ReactiveOption() = default;
  explicit ReactiveOption(T value) : _reactiveProp(std::move(value)) {}
  ~ReactiveOption() override { _reactiveProp.OnCompleted(); }

  const Option<T>& Value() const final { return _reactiveProp.Value(); }
  Stream<Option<T>> OnChanges() const final { return _reactiveProp.AsStream(); }

  /// An equal value tells nobody.
  void SetValue(Option<T> value) { _reactiveProp.SetValue(std::move(value)); }
  void SetNothing() { SetValue(Nothing); }

  ReadonlyReactiveOption<T> ToReadonly() const { return ReadonlyReactiveOption<T>(*this); }

 private:
  ReactiveProperty<Option<T>> _reactiveProp;
};

}  // namespace pelmar
