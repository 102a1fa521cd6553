#include "platform/ui/controls/control.h"

#include <utility>

namespace pelmar {

void Control::SetPressed(bool pressed) {
  if (std::exchange(_isPressed, pressed) != pressed) PressedChanged.Raise(pressed);
}

}  // namespace pelmar
