/*
 * Prints a console line for each reported transition, through a subscription taken on enabling and
 * dropped on disabling.
 */
#include "core/blocs/bloc_logger.h"

#include <fmt/format.h>

#include "core/blocs/bloc_base.h"
#include "platform/runtime/console.h"

namespace pelmar {
namespace {

void LogTransition(const BlocTransition& transition) {
  // The widths are minimums: a longer name is not cut but pushes the later columns right.
  Console::Log(fmt::format("Bloc {0:<20} {1:<18} {2:<10} ▷ {3:<10}", "[" + transition.BlocName + "]",
                           transition.EventName, transition.PreviousName, transition.NextName.GetOrElse("")));
}

}  // namespace

void BlocLogger::OnEnabled() {
  if (_logEvents) _listening = BlocBase::OnEvent().Subscribe(LogTransition);
}

}  // namespace pelmar
