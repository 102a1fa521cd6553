#pragma once

#include "scene/animations/game_animation.h"

namespace pelmar {

/// Slides the boneyard panel in or out, unless it is there already.
class ShowBoneyardAnimation : public GameAnimation {
 public:
  explicit ShowBoneyardAnimation(bool shouldShowBoneyard) : _shouldShowBoneyard(shouldShowBoneyard) {}

 protected:
  void Run(GameViewRefs& gameViewRefs) override;

 private:
  bool _shouldShowBoneyard;
};

}  // namespace pelmar
