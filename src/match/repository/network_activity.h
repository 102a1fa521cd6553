#pragma once

#include <set>
#include <string>
#include <type_traits>
#include <variant>

#include "core/blocs/bloc.h"
#include "platform/runtime/task.h"

namespace pelmar {

/// The states and events of `NetworkActivity`.
struct NetworkActivityTypes {
  struct Inactive {};
  struct Active {};
  using State = std::variant<Inactive, Active>;

  struct Register {
    std::string Key;
  };
  struct Deregister {
    std::string Key;
  };
  using Event = std::variant<Register, Deregister>;
};

/// Active while any send is in flight.
class NetworkActivity : public NetworkActivityTypes,
                        public Bloc<NetworkActivityTypes::State, NetworkActivityTypes::Event> {
 public:
  NetworkActivity() : Bloc(Inactive{}) {}

  /// Ends like the task, and counts as activity until then, or until it is cancelled.
  template <class T>
  Task<T> RegisterOperation(Task<T> task) {
    const Subscription activity = BeginActivity();
    if constexpr (std::is_void_v<T>) {
      co_await task;
    } else {
      auto result = co_await task;
      co_return result;
    }
  }

 private:
  Option<State> MapEventToState(const Event& event) override;
  Subscription BeginActivity();

  std::set<std::string> _activeKeys;
};

}  // namespace pelmar
