#pragma once

#include "platform/ui/scene/stage.h"

namespace pelmar {

/// Takes its object out of its scene, so that it stays while scenes come and go.
class KeepOnSceneLoad : public Component {
 private:
  void OnStart() override {
    if (&Object() != &Object().Scene()) Object().SetParent(GetStage().Root());
  }
};

}  // namespace pelmar
