#pragma once

#include "scene/animations/game_animation.h"

namespace pelmar {

class BoneView;

/// Leaves the table bare at once, however the last game's animations were cut off.
class ClearGameAnimation : public GameAnimation {
 protected:
  void Run(GameViewRefs& gameViewRefs) override;

 private:
  void ClearAllBonesAndNubbins() const;
  void ClearEveryBone() const;
  void SetBoneToDefaults(BoneView& boneView) const;
};

}  // namespace pelmar
