#pragma once

#include "platform/ui/controls/control.h"

namespace pelmar {

/// A value from 0 at the left to 1 at the right, which follows the pointer.
class Slider : public Control {
 public:
  /// The track ends `endInset` short of either side of the object.
  explicit Slider(float endInset = 0) : Control(Gestures::TapsAndDrags), _endInset(endInset) {}

  Event<float> ValueChanged;
  /// For the slider's looks: raised by silent changes too.
  Event<float> Shown;

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { Follow(event); }

 private:
  void Follow(const PointerEvent& event);

  float _endInset;
  float _value = 0;
};

}  // namespace pelmar
