#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

/// A component that sizes or places objects. It runs after any change on the stage, before that is shown.
class Arranger : public Component {
 public:
  /// Runs the object's arrangers now, for one who needs its final size.
  static void ArrangeNow(SceneObject& object);

  virtual void Arrange() = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override { _arranging = {}; }

 private:
  Subscription _arranging;
};

}  // namespace pelmar
