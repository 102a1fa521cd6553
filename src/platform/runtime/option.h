#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

#include "platform/runtime/errors.h"

namespace pelmar {

/// The result of a function that has nothing to give.
struct Unit {
  bool operator==(const Unit&) const = default;
};

/// Converts to the empty option of any type.
inline constexpr struct NothingType {
} Nothing;

template <class T>
class Option;

namespace detail {

template <class T>
bool IsNull(const T& value) {
  if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
    return value == nullptr;
  } else {
    return false;
  }
}

template <class T>
inline constexpr bool kIsOption = false;
template <class T>
inline constexpr bool kIsOption<Option<T>> = true;

/// Calls the function with its first argument, or gives the function of the rest when it needs more.
template <class Function, class T>
auto ApplyFirst(const Function& function, const T& first) {
  if constexpr (std::invocable<const Function&, const T&>) {
    return std::invoke(function, first);
  } else {
    return std::bind_front(function, first);
  }
}

}  // namespace detail

/// The filled option of a value, which must not be a null pointer.
template <class T>
Option<T> Something(T value) {
  if (detail::IsNull(value)) {
    throw ArgumentNullError("value", "Cannot wrap a null value in a 'Something'; use 'Nothing' instead");
  }
  return Option<T>(std::move(value));
}

/// A value that may be absent. Unlike std::optional it never holds a null pointer, and every access is checked.
template <class T>
class Option {
 public:
  Option() = default;
  Option(NothingType) {}

  // NOLINTBEGIN(bugprone-forwarding-reference-overload): the constraint leaves options to the copy and the move.
  /// Filled with the value; a null pointer gives the empty option.
  template <class Value = T>
  requires(!detail::kIsOption<std::remove_cvref_t<Value>> && !std::same_as<std::remove_cvref_t<Value>, NothingType> &&
           std::convertible_to<Value, T>) Option(Value&& value)
      : _value(std::in_place, std::forward<Value>(value)) {
    if (detail::IsNull(*_value)) _value.reset();
  }
  // NOLINTEND(bugprone-forwarding-reference-overload)

  bool IsSomething() const { return _value.has_value(); }
  bool IsNothing() const { return !IsSomething(); }
  explicit operator bool() const { return IsSomething(); }

  /// The value. An empty option raises an InvalidOperationError, as do `*` and `->`.
  const T& ValueUnsafe() const { return *Checked(_value); }
  T& ValueUnsafe() { return *Checked(_value); }
  const T& operator*() const { return ValueUnsafe(); }
  T& operator*() { return ValueUnsafe(); }
  const T* operator->() const { return &ValueUnsafe(); }
  T* operator->() { return &ValueUnsafe(); }

  /// The value as a sequence of no items or one.
  std::span<const T> AsEnumerable() const { return _value ? std::span<const T>(&*_value, 1) : std::span<const T>(); }

  auto Select(auto&& ifNothing, auto&& ifSomething) const -> decltype(ifNothing()) {
    if (!_value) return ifNothing();
    return ifSomething(*_value);
  }

  Unit Switch(auto&& ifNothing, auto&& ifSomething) const {
    Select([&] { ifNothing(); }, [&](const T& value) { ifSomething(value); });
    return {};
  }

  Option<Unit> ForEach(auto&& action) const {
    return Map([&](const T& value) { return (void)action(value), Unit{}; });
  }

  Unit IfSomething(auto&& action) const {
    return Switch([] {}, action);
  }

  /// The option of the function's result. A function of several arguments gets the value as its first.
  auto Map(const auto& function) const {
    using Result = Option<decltype(detail::ApplyFirst(function, *_value))>;
    return _value ? Something(detail::ApplyFirst(function, *_value)) : Result();
  }

  /// The option or sequence that the function gives for the value; an empty one for no value.
  auto Bind(const auto& function) const {
    using Result = std::remove_cvref_t<std::invoke_result_t<decltype(function), const T&>>;
    return _value ? std::invoke(function, *_value) : Result();
  }

  /// For an option of a function: its application to the argument, when both are there.
  template <class Argument>
  auto Apply(const Option<Argument>& argument) const {
    return Bind([&](const T& function) { return argument.Map(function); });
  }

  auto SelectMany(const auto& bind, const auto& project) const {
    return Bind(
        [&](const T& value) { return bind(value).Map([&](const auto& bound) { return project(value, bound); }); });
  }

  Option Where(const auto& predicate) const { return _value && std::invoke(predicate, *_value) ? *this : Option(); }

  /// For an option of a shared pointer: the value when it points to a `Derived`.
  template <class Derived>
  Option<std::shared_ptr<const Derived>> Where() const {
    return _value ? std::dynamic_pointer_cast<const Derived>(*_value) : nullptr;
  }

  T GetOrElse(T defaultValue) const { return _value ? *_value : std::move(defaultValue); }
  T GetOrElse(std::invocable auto&& fallback) const { return _value ? *_value : T(fallback()); }

  Option OrElse(Option right) const { return _value ? *this : std::move(right); }
  Option OrElse(std::invocable auto&& right) const { return _value ? *this : Option(right()); }

  /// "Nothing", or "Something(…)" round the value's text form.
  std::string ToString() const {
    if (!_value) return "Nothing";
    if constexpr (requires(const T& value) { value.ToString(); }) {
      return fmt::format("Something({0})", _value->ToString());
    } else {
      return fmt::format("Something({0})", *_value);
    }
  }

  friend bool operator==(const Option& left, const Option& right) { return left._value == right._value; }
  friend bool operator==(const Option& option, NothingType) { return option.IsNothing(); }

 private:
  static auto& Checked(auto& value) {
    if (!value) throw InvalidOperationError("The option holds no value.");
    return value;
  }

  std::optional<T> _value;
};

/// Runs `ifBoth` with the two values when both options are filled, and `otherwise` when they are not.
template <class First, class Second>
Unit IfBothSomething(const Option<First>& first, const Option<Second>& second, auto&& otherwise, auto&& ifBoth) {
  if (first && second) {
    ifBoth(*first, *second);
  } else {
    otherwise();
  }
  return {};
}

}  // namespace pelmar
