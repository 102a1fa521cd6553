/*
 * Supplies the names, the error guard and the shared report channel that `Bloc` builds on.
 * `PushEvent` runs its mapping inside `Guarded`, fills a transition with `Describe`, and raises it
 * through `FireOnEvent` before the new state is stored.
 */
#include "core/blocs/bloc_base.h"

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "platform/runtime/type_name.h"

namespace pelmar {

Event<const BlocTransition&>& BlocBase::OnEvent() {
  // Built on first use, so that a subscriber may come before any bloc exists.
  static Event<const BlocTransition&> onEvent;
  return onEvent;
}

void BlocBase::FireOnEvent(const BlocTransition& transition) { OnEvent().Raise(transition); }

std::string BlocBase::NestedName(const std::type_info& type) {
  const std::string name = TypeName(type);
  // Cuts after the last '+': "Door+Shut" gives "Shut", and a name without a '+' stays whole.
  const auto separator = name.rfind('+');
  return separator == std::string::npos ? name : name.substr(separator + 1);
}

std::string BlocBase::FullName(const std::type_info& type) const {
  return NestedName(typeid(*this)) + "+" + NestedName(type);
}

bool BlocBase::Guarded(std::string_view type, const std::function<void()>& step) const {
  try {
    step();
    // Reached only if the step did not throw, so `PushEvent` can tell a failed mapping from one
    // that chose to stay.
    return true;
  } catch (const std::exception& error) {
    Remote::Log(*this, type, ExceptionExtensions::Log(error));
    return false;
  }
}

BlocTransition BlocBase::Describe(const std::type_info& evnt, const std::type_info& previous) const {
  return {.BlocName = NestedName(typeid(*this)), .EventName = NestedName(evnt), .PreviousName = NestedName(previous)};
}

void BlocBase::WarnOfInvalidTransition(const std::type_info& state, const std::type_info& evnt) const {
  Remote::Log(*this, "Invalid Bloc Transition", LogSeverity::Warning,
              fmt::format("Current State:{0} Event:{1}", FullName(state), FullName(evnt)));
}

}  // namespace pelmar
