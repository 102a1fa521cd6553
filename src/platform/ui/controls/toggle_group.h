#pragma once

#include <vector>

#include "platform/ui/controls/toggle.h"

namespace pelmar {

/// Turns its other toggles off when one comes on.
class ToggleGroup : public Component {
 public:
  /// Registering a toggle twice is harmless.
  void Register(Toggle& toggle);

 private:
  friend class Toggle;

  void TurnOffAllBut(const Toggle& chosen, bool notify);

  std::vector<Handle<Toggle>> _toggles;
};

}  // namespace pelmar
