#pragma once

#include "platform/ui/controls/control.h"

namespace pelmar {

class ToggleGroup;

/// A switch that a tap turns over. In a group, a tap only turns it on.
class Toggle : public Control {
 public:
  explicit Toggle(bool isOn = false) : _isOn(isOn) {}

  Event<bool> ValueChanged;
  /// For the toggle's looks: raised by silent changes too.
  Event<bool> Shown;

  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn) { Set(isOn, true); }
  void SetOnWithoutNotify(bool isOn) { Set(isOn, false); }

 protected:
  void OnActivated() override { SetOn(_group || !_isOn); }

 private:
  friend class ToggleGroup;

  void Set(bool isOn, bool notify);

  Handle<ToggleGroup> _group;
  bool _isOn;
};

}  // namespace pelmar
