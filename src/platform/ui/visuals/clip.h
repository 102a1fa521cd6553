#pragma once

#include "platform/ui/scene/component.h"
#include "platform/ui/scene/place.h"

namespace pelmar {

/// Cuts off what is drawn or touched outside the object's rectangle. It holds only within the object's own sorting
/// layer, so something that is lifted into another layer is seen whole.
class Clip : public Component {
 protected:
  void Affect(Appearance& appearance) const override;
};

/// Cuts off what is drawn or touched above or below the object, as `Clip` does, but lets it be drawn beside the
/// object and beyond the canvas, as far as the window reaches.
class ClipAboveAndBelow : public Component {
 protected:
  void Affect(Appearance& appearance) const override;
};

/// Lets the object be drawn beyond the canvas, where all else is cut off, as far as the window reaches.
class Overhang : public Component {
 protected:
  void Affect(Appearance& appearance) const override;
};

/// Carries each edge of the object that lies on an edge of the canvas out to the window's edge, wherever the window is
/// wider or taller than the canvas, so that a ground leaves no seam there. Its parent must cover the canvas exactly.
class BleedToWindow : public Overhang {
 protected:
  void OnCreated() override;

 private:
  void Spread();

  Place _place;
};

}  // namespace pelmar
