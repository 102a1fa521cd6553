#pragma once

#include "platform/ui/controls/toggle.h"

namespace pelmar {

/// Reports the changes of the toggle on its object under a number.
class ToggleGroupItem : public Component {
 public:
  explicit ToggleGroupItem(int id = 0) : Id(id) {}

  int Id;
  /// The item's `Id`, and whether it is on now.
  Event<int, bool> OnValueChanged;

  void Setup();
  pelmar::Toggle& Toggle() const { return *_toggle; }

 protected:
  void OnCreated() override { Setup(); }
  void OnEnabled() override;
  void OnDisabled() override { _subscriptions.Clear(); }

 private:
  Handle<pelmar::Toggle> _toggle;
};

}  // namespace pelmar
