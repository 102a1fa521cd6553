/*
 * Runs arrangers whenever the stage raises `Arranging`, or at once for a single object that needs
 * its size.
 */
#include "platform/ui/layout/arranger.h"

#include "platform/ui/scene/stage.h"

namespace pelmar {

void Arranger::ArrangeNow(SceneObject& object) {
  for (Arranger* arranger : object.GetAll<Arranger>())
    if (arranger->IsEnabled()) arranger->Arrange();
}

void Arranger::OnEnabled() {
  _arranging = GetStage().Arranging.Subscribe([this] { Arrange(); });
}

}  // namespace pelmar
