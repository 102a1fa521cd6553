#pragma once

#include <type_traits>
#include <typeinfo>
#include <variant>

#include "platform/runtime/stream.h"

namespace pelmar {

/// What the users of a bloc see of it, and how they ask which state it is in.
template <class S, class E>
class IBloc {
 public:
  virtual ~IBloc() = default;

  /// A new subscriber gets the current state first.
  virtual Stream<S> OnStateChanges() const = 0;
  virtual const S& CurrentState() const = 0;
  virtual void PushEvent(const E& evnt) = 0;
};

/// The held state or event if it is a T or derives from T; null otherwise.
template <class T, class... Kinds>
const T* As(const std::variant<Kinds...>& value) {
  static_assert((std::is_base_of_v<T, Kinds> || ...), "No state or event of this bloc is a T");
  const auto narrow = []<class Kind>(const Kind& held) -> const T* {
    if constexpr (std::is_base_of_v<T, Kind>) return &held;
    return nullptr;
  };
  return std::visit(narrow, value);
}

template <class T, class... Kinds>
bool Is(const std::variant<Kinds...>& value) {
  return As<T>(value) != nullptr;
}

template <class... Kinds>
const std::type_info& HeldType(const std::variant<Kinds...>& value) {
  return std::visit([](const auto& held) -> const std::type_info& { return typeid(held); }, value);
}

}  // namespace pelmar
