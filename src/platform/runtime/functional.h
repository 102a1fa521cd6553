#pragma once

#include <functional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/option.h"

/// Combinators that shape functions and sequences for use with options.
namespace pelmar::F {

/// Turns an action into a function of the same arguments that gives Unit.
auto ToFunc(auto action) {
  return [action](auto&&... arguments) {
    action(std::forward<decltype(arguments)>(arguments)...);
    return Unit{};
  };
}

/// Takes the first argument and gives the function of the rest.
auto CurryFirst(auto function) {
  return [function](auto first) { return std::bind_front(function, std::move(first)); };
}

/// Takes the arguments one at a time, and calls the function once it has them all.
template <class Function>
auto Curry(Function function) {
  return [function]<class Argument>(Argument argument) {
    if constexpr (std::invocable<const Function&, Argument>) {
      return function(std::move(argument));
    } else {
      return Curry(std::bind_front(function, std::move(argument)));
    }
  };
}

/// A function that runs the action on its argument and gives the argument back.
auto Tap(auto action) {
  return [action](auto value) {
    action(value);
    return value;
  };
}

/// The function's result for the input; for an action, the input itself.
auto Pipe(auto input, auto function) {
  if constexpr (std::is_void_v<decltype(function(input))>) {
    return Tap(function)(std::move(input));
  } else {
    return function(std::move(input));
  }
}

auto Pair(auto key, auto value) { return std::pair(std::move(key), std::move(value)); }

/// The integers or characters from `from` up to `to`, both included. `to` lies below the type's greatest value.
template <std::integral T>
auto Range(T from, T to) {
  return std::views::iota(from, to < from ? from : static_cast<T>(to + 1));
}

/// The values of the filled options that pass the predicate, in order.
template <class T>
std::vector<T> Where(const std::vector<Option<T>>& options, const auto& predicate) {
  std::vector<T> values;
  for (const auto& option : options)
    option.Where(predicate).IfSomething([&](const T& value) { values.push_back(value); });
  return values;
}

}  // namespace pelmar::F
