#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/runtime/event.h"
#include "platform/runtime/task.h"

namespace pelmar {

/// An outcome that is set by hand, once, and that any number of tasks may wait for. Copies share the outcome.
/// Those who wait go on inside the call that sets it.
template <class T = void>
class CompletionSource {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, Unit, T>;

  bool IsDone() const { return _outcome->IsDone(); }

  /// Each gives false, and changes nothing, when the outcome is already set.
  bool TrySetResult(Value value) const {
    return TrySet([&](Outcome& outcome) { outcome.Result.emplace(std::move(value)); });
  }
  bool TrySetResult() const { return TrySetResult(Unit{}); }
  bool TrySetError(std::exception_ptr error) const {
    return TrySet([&](Outcome& outcome) { outcome.Failure = std::move(error); });
  }

  Task<T> GetTask() const {
    auto state = std::make_shared<detail::TaskStateOf<T>>();
    const auto deliver = [outcome = _outcome.get(), waiting = state.get()] {
      if constexpr (!std::is_void_v<T>) waiting->Value = outcome->Result;
      waiting->SetDone(outcome->Failure);
      waiting->Notify();
    };
    if (IsDone()) {
      deliver();
    } else {
      state->Own(_outcome->Settled.Subscribe(deliver));
    }
    return Task<T>(std::move(state));
  }

 private:
  struct Outcome {
    std::optional<Value> Result;
    std::exception_ptr Failure;
    Event<> Settled;

    bool IsDone() const { return Result || Failure; }
  };

  bool TrySet(const auto& set) const {
    if (IsDone()) return false;
    const auto outcome = _outcome;  // One who waits may destroy this source.
    set(*outcome);
    outcome->Settled.Raise();
    return true;
  }

  std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
};

}  // namespace pelmar
