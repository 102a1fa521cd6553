#pragma once

#include "platform/ui/visuals/graphic.h"

namespace pelmar {

/// An opaque backdrop that fades from the colour at its centre to `edge` towards its corners.
class Glow : public Graphic {
 public:
  Glow(Color center, Color edge) : Graphic(center), _edge(edge) {}

 protected:
  void Compose(Composition& composition, const Appearance& appearance) override;

 private:
  Color _edge;
};

}  // namespace pelmar
