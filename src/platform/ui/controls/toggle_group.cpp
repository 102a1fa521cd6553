/*
 * Links toggles to their group and turns off those not chosen.
 */
#include "platform/ui/controls/toggle_group.h"

#include <algorithm>

namespace pelmar {

void ToggleGroup::Register(Toggle& toggle) {
  toggle._group = this;
  if (std::ranges::find(_toggles, &toggle, &Handle<Toggle>::Get) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::TurnOffAllBut(const Toggle& chosen, bool notify) {
  // Goes through a copy, since listeners may register toggles meanwhile.
  for (const Handle<Toggle>& toggle : std::vector(_toggles))
    if (toggle && toggle.Get() != &chosen) toggle->Set(false, notify);
}

}  // namespace pelmar
