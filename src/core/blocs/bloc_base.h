#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/runtime/event.h"
#include "platform/runtime/option.h"

namespace pelmar {

/// An event that a bloc has mapped, before the outcome is stored. It is valid only during the report.
struct BlocTransition {
  std::string BlocName;
  std::string EventName;
  std::string PreviousName;
  /// Nothing when the bloc stays as it is.
  Option<std::string> NextName;
  std::any PreviousState;
  std::any NextState;

  /// Null unless S is the reporting bloc's `State`.
  template <class S>
  const S* Previous() const {
    return StateIn<S>(PreviousState);
  }

  /// Null also when there is no new state.
  template <class S>
  const S* Next() const {
    return StateIn<S>(NextState);
  }

 private:
  template <class S>
  static const S* StateIn(const std::any& holder) {
    const auto* state = std::any_cast<const S*>(&holder);
    return state != nullptr ? *state : nullptr;
  }
};

/// What all blocs share whatever their states: their logging, and the one event that reports every transition.
class BlocBase {
 public:
  BlocBase(const BlocBase&) = delete;
  BlocBase& operator=(const BlocBase&) = delete;
  virtual ~BlocBase() = default;

  /// Every event of every bloc in the process. A handler's error reaches the caller of `PushEvent`.
  static pelmar::Event<const BlocTransition&>& OnEvent();
  static void FireOnEvent(const BlocTransition& transition);

  /// A state's or an event's own name, such as "Loading".
  static std::string NestedName(const std::type_info& type);
  /// With its bloc's name, such as "MatchLoaderBloc+Loading".
  std::string FullName(const std::type_info& type) const;

 protected:
  BlocBase() = default;

  /// False when the step failed, which is then logged under `type`.
  bool Guarded(std::string_view type, const std::function<void()>& step) const;
  BlocTransition Describe(const std::type_info& evnt, const std::type_info& previous) const;
  void WarnOfInvalidTransition(const std::type_info& state, const std::type_info& evnt) const;
};

}  // namespace pelmar
