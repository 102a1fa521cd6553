/*
 * Raises the pressed and hovered events only on a real change, after the flag has been updated.
 */
#include "platform/ui/controls/control.h"

#include <utility>

namespace pelmar {

void Control::SetPressed(bool pressed) {
  if (std::exchange(_isPressed, pressed) != pressed) PressedChanged.Raise(pressed);
}

void Control::SetHovered(bool hovered) {
  if (std::exchange(_isHovered, hovered) != hovered) HoveredChanged.Raise(hovered);
}

}  // namespace pelmar
