/*
 * Pairs getters with setters so that tweens can read and write a scene object. The lambdas hold
 * plain references, so they may be called only while `Property::Target` still finds the object.
 */
#include "platform/ui/animation/object_properties.h"

#include "platform/ui/visuals/alpha_group.h"

namespace pelmar {
namespace {

Property<float> AxisOf(SceneObject& object, int axis) {
  const auto set = [&object, axis](float value) {
    // Reads the position afresh for each write, so that tweens of X and Y can run together without
    // undoing each other.
    Vec2 position = object.AnchoredPosition();
    position[axis] = value;
    object.SetAnchoredPosition(position);
  };
  return {object, [&object, axis] { return object.AnchoredPosition()[axis]; }, set};
}

}  // namespace

Property<Vec2> PositionOf(SceneObject& object) {
  return {object, [&] { return object.AnchoredPosition(); }, [&](Vec2 value) { object.SetAnchoredPosition(value); }};
}

Property<Vec2> LocalPositionOf(SceneObject& object) {
  return {object, [&] { return object.LocalPosition(); }, [&](Vec2 value) { object.SetLocalPosition(value); }};
}

Property<float> XOf(SceneObject& object) { return AxisOf(object, 0); }

Property<float> YOf(SceneObject& object) { return AxisOf(object, 1); }

Property<float> ScaleOf(SceneObject& object) {
  // Reads x alone: an object scaled (2, 1) counts as 2.
  return {object, [&] { return object.Scale().x; }, [&](float value) { object.SetScale(value); }};
}

Property<float> RotationOf(SceneObject& object) {
  return {object, [&] { return object.Rotation(); }, [&](float value) { object.SetRotation(value); }};
}

Property<float> AlphaOf(SceneObject& object) {
  // The group is added when the property is made, not when a tween plays, and both lambdas keep a
  // reference to it.
  auto& group = object.GetOrAdd<AlphaGroup>();
  return {object, [&] { return group.Alpha(); }, [&](float value) { group.SetAlpha(value); }};
}

Property<bool> ActiveOf(SceneObject& object) {
  return {object, [&] { return object.IsActive(); }, [&](bool value) { object.SetActive(value); }};
}

}  // namespace pelmar
