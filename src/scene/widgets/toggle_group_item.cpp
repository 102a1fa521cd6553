/*
 * Passes on the changes of its object's toggle under the Id held at that moment, so renumbering
 * needs no new subscription.
 */
#include "scene/widgets/toggle_group_item.h"

#include "platform/ui/scene/scene_object.h"

namespace pelmar {

void ToggleGroupItem::Setup() { _toggle = Object().Get<pelmar::Toggle>(); }

void ToggleGroupItem::OnEnabled() {
  _subscriptions += Toggle().ValueChanged.Subscribe([this](bool isOn) { OnValueChanged.Raise(Id, isOn); });
}

}  // namespace pelmar
