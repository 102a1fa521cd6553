#include "platform/ui/controls/control.h"

#include <utility>

namespace pelmar {

void Control::SetInteractable(bool interactable) {
  if (!interactable) SetPressed(false);
  if (std::exchange(_isInteractable, interactable) != interactable) InteractableChanged.Raise(interactable);
}

void Control::OnTap(const PointerEvent&) {
  if (_isInteractable) OnActivated();
}

void Control::SetPressed(bool pressed) {
  if (std::exchange(_isPressed, pressed) != pressed) PressedChanged.Raise(pressed);
}

}  // namespace pelmar
