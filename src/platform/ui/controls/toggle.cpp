/*
 * Applies a change of state once, turning off the group's other toggles before raising this one's
 * events.
 */
#include "platform/ui/controls/toggle.h"

#include "platform/ui/controls/toggle_group.h"

namespace pelmar {

void Toggle::Set(bool isOn, bool notify) {
  if (std::exchange(_isOn, isOn) == isOn) return;
  if (isOn && _group) _group->TurnOffAllBut(*this, notify);
  Shown.Raise(isOn);
  if (notify) ValueChanged.Raise(isOn);
}

}  // namespace pelmar
