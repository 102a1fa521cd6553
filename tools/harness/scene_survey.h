#pragma once

#include "platform/runtime/json.h"
#include "platform/ui/scene/handle.h"

namespace pelmar {

class AnimationQueue;
class BoneView;
class GameViewRefs;
class Stage;

/// Reads what is on the screen, in the driver's words. It looks at the scene, never at the state of the game.
class SceneSurvey {
 public:
  explicit SceneSurvey(Stage& stage) : _stage(stage) {}

  /// Empty until the table's scene has loaded.
  Json Bones();
  Json Labels();
  Json Controls();
  /// The animation queue is playing or has animations waiting.
  bool IsBusy();

 private:
  Json Describe(const BoneView& bone) const;
  const char* PlaceOf(const BoneView& bone) const;

  Stage& _stage;
  Handle<GameViewRefs> _table;
  Handle<AnimationQueue> _queue;
};

}  // namespace pelmar
