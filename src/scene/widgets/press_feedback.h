#pragma once

/// How a control answers the finger: in the frame of the press, with no easing to wait for. Under a mouse's pointer
/// each looks ready to be clicked, and pressed it looks pressed, hovered or not.

#include "platform/ui/controls/control.h"
#include "platform/ui/visuals/panel.h"

namespace pelmar {

/// The top of a raised plate goes down onto its edge, and rises and brightens under the pointer.
void SinkWhilePressed(Control& control, SceneObject& top);
/// Grows a little under the pointer, and shrinks while pressed.
void ShrinkWhilePressed(Control& control, SceneObject& face);
/// The ground lightens under the pointer, and more while pressed.
void LightWhilePressed(Control& control, Panel& ground);

}  // namespace pelmar
