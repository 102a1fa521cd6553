#pragma once

#include "platform/ui/animation/property.h"
#include "platform/ui/drawing/geometry.h"

namespace pelmar {

/// The properties that every scene object offers to tweens. Positions are anchored positions unless named local.
Property<Vec2> PositionOf(SceneObject& object);
Property<Vec2> LocalPositionOf(SceneObject& object);
Property<float> XOf(SceneObject& object);
Property<float> YOf(SceneObject& object);
/// The same on both axes.
Property<float> ScaleOf(SceneObject& object);
Property<float> RotationOf(SceneObject& object);
/// Gives the object an alpha group if it has none.
Property<float> AlphaOf(SceneObject& object);
Property<bool> ActiveOf(SceneObject& object);

}  // namespace pelmar
