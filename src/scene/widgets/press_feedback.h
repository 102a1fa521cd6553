#pragma once

/// How a control answers the finger: in the frame of the press, with no easing to wait for.

#include "platform/ui/controls/control.h"
#include "platform/ui/visuals/panel.h"

namespace pelmar {

/// The top of a raised plate goes down onto its edge.
void SinkWhilePressed(Control& control, SceneObject& top);
void ShrinkWhilePressed(Control& control, SceneObject& face);
void LightWhilePressed(Control& control, Panel& ground);

}  // namespace pelmar
