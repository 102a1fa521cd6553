#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

/// Covers the screen for as long as the game is paused, and lets the player resume if the host does not.
class PausedOverlay : public Component {
 public:
  explicit PausedOverlay(SceneObject& overlay) : _overlay(overlay) { SetUpdating(true); }

  void Resume();

 protected:
  void OnUpdate() override;

 private:
  SceneObject& _overlay;
};

}  // namespace pelmar
