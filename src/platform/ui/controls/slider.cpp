/*
 * Maps the pointer's place along the track to a value. `Shown` follows each change, `ValueChanged`
 * only those made through `SetValue`.
 */
#include "platform/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/scene/scene_object.h"

namespace pelmar {

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  if (_value != before) ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // NaN would pass through the clamp and, being unequal even to itself, raise `Shown` every time.
  if (std::isnan(value)) return;
  value = std::clamp(value, 0.f, 1.f);
  if (std::exchange(_value, value) != value) Shown.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  Follow(event);
}

void Slider::Follow(const PointerEvent& event) {
  const Rect track = Object().Bounds().Expanded(-_endInset);
  SetValue((Object().PointFromWorld(event.Position).x - track.X) / track.Width);
}

}  // namespace pelmar
