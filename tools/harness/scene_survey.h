#pragma once

#include "platform/runtime/json.h"

namespace pelmar {

class Stage;

/// Reads what is on the screen, in the driver's words. It looks at the scene, never at the state of the game.
class SceneSurvey {
 public:
  explicit SceneSurvey(Stage& stage) : _stage(stage) {}

  Json Bones();
  Json Labels();
  Json Controls();
  /// The animation queue is playing or has animations waiting.
  bool IsBusy();

 private:
  Stage& _stage;
};

}  // namespace pelmar
