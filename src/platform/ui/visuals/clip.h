#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

/// Cuts off what is drawn or touched outside the object's rectangle. It holds only within the object's own sorting
/// layer, so something that is lifted into another layer is seen whole.
class Clip : public Component {
 protected:
  void Affect(Appearance& appearance) const override;
};

/// Lets the object be drawn beyond the canvas, where all else is cut off, as far as the window reaches.
class Overhang : public Component {
 protected:
  void Affect(Appearance& appearance) const override;
};

}  // namespace pelmar
