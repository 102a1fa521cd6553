#pragma once

#include <exception>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

#include "core/blocs/bloc_base.h"
#include "core/blocs/i_bloc.h"
#include "platform/runtime/option.h"
#include "platform/runtime/subject.h"

namespace pelmar {

/// The base of every event-driven state machine.
///
/// States and events are plain structs, gathered in one `std::variant` each. A class cannot hand its own nested types
/// to its base, so a bloc declares them in a struct that it also derives from:
///
///     struct DoorBlocTypes {
///       struct Shut {};
///       struct Ajar {};
///       struct Push {};
///       using State = std::variant<Shut, Ajar>;
///       using Event = std::variant<Push>;
///     };
///     class DoorBloc : public DoorBlocTypes, public Bloc<DoorBlocTypes::State, DoorBlocTypes::Event> { ... };
template <class S, class E>
class Bloc : public BlocBase, public virtual IBloc<S, E> {
 public:
  Stream<S> OnStateChanges() const final { return _subject.AsStream(); }
  const S& CurrentState() const final { return _state; }

  /// Maps the event and publishes the new state before it returns. Errors of the mapping and of subscribers are logged.
  void PushEvent(const E& evnt) final {
    Option<S> next;
    if (!Guarded("PushEvent", [&] { next = MapEventToState(evnt); })) return;
    Report(evnt, next);
    if (!next.IsSomething()) return;
    _state = std::move(next.ValueUnsafe());
    Guarded("OnNext error", [&] { _subject.OnNext(_state); });
  }

  /// The states that are a T or derive from it.
  template <class T>
  Stream<T> When() const {
    return OnStateChanges().Where([](const S& state) { return Is<T>(state); }).Map([](const S& state) {
      return *As<T>(state);
    });
  }

 protected:
  explicit Bloc(S initialState) : _state(initialState), _subject(std::move(initialState)) {}

  /// The next state, or nothing to stay as it is and tell nobody.
  virtual Option<S> MapEventToState(const E& evnt) = 0;

  /// Runs the first row of a transition table that takes this event and this state. Every pair must have a row.
  template <class... Rows>
  static Option<S> Visit(const E& evnt, const S& state, const Rows&... rows) {
    // A row may push further events, which would change the current state under its feet.
    const S held = state;  // NOLINT(performance-unnecessary-copy-initialization)
    return std::visit([&](const auto& e, const auto& s) { return FirstFitting(e, s, rows...); }, evnt, held);
  }

  template <class T, class... Args>
  static Option<S> Become(Args&&... args) {
    return Option<S>(S(T{std::forward<Args>(args)...}));
  }

  static Option<S> Stay() { return {}; }

  /// Warns that the current state does not take the event, and stays.
  Option<S> InvalidTransition(const E& evnt) const {
    WarnOfInvalidTransition(HeldType(_state), HeldType(evnt));
    return Stay();
  }

 private:
  template <class HeldEvent, class HeldState, class Row, class... Rows>
  static Option<S> FirstFitting(const HeldEvent& evnt, const HeldState& state, const Row& row, const Rows&... rows) {
    if constexpr (std::is_invocable_v<Row, const HeldEvent&, const HeldState&>) {
      return row(evnt, state);
    } else {
      static_assert(sizeof...(Rows) > 0, "The transition table has no row for this event in this state");
      return FirstFitting(evnt, state, rows...);
    }
  }

  void Report(const E& evnt, const Option<S>& next) const {
    // The new state is stored only after the report, so the current one is the previous.
    const S& previous = _state;
    auto transition = Describe(HeldType(evnt), HeldType(previous));
    transition.PreviousState = &previous;
    if (next.IsSomething()) {
      transition.NextName = NestedName(HeldType(next.ValueUnsafe()));
      transition.NextState = &next.ValueUnsafe();
    }
    FireOnEvent(transition);
  }

  S _state;
  BehaviorSubject<S> _subject;
};

}  // namespace pelmar
