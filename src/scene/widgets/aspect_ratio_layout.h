#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

/// Scales the UI by width and height alike on a tall screen, and more and more by height alone on a wider one.
class AspectRatioLayout : public Component {
 protected:
  void OnCreated() override;

 private:
  void MatchScreen();
};

}  // namespace pelmar
