#pragma once

#include "platform/ui/scene/handle.h"
#include "scene/animations/game_animation.h"

namespace pelmar {

class BlitzIntroUI;

/// Introduces the two players of a blitz match, and posts `BlitzIntroComplete` when that is over.
class BlitzIntroAnimation : public GameAnimation {
 protected:
  void Run(GameViewRefs& gameViewRefs) override;
  void OnCancel() override;
  void OnComplete() override;

 private:
  Handle<BlitzIntroUI> _introUI;
};

}  // namespace pelmar
