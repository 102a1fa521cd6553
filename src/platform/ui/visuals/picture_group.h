#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

/// Lets the renderer paint the object and everything under it in its sorting layer as one picture while it moves,
/// turns or grows, which in software costs far less than each of its parts; at rest the parts are painted as ever.
class PictureGroup : public Component {
 protected:
  void Affect(Appearance& appearance) const override;
};

}  // namespace pelmar
