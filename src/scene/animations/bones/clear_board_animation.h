#pragma once

#include <utility>

#include "platform/ui/animation/tween.h"
#include "scene/animations/data_dependent_game_animation.h"

namespace pelmar {

class BoneView;

/// Sweeps the board off to the dealer at a round's end: each arm from its far end inward, and the spinner last.
class ClearBoardAnimation : public DataDependentGameAnimation {
 public:
  explicit ClearBoardAnimation(GameData gameData) : DataDependentGameAnimation(std::move(gameData)) {}

 protected:
  void Run(GameViewRefs& gameViewRefs) override;
  void OnCancel() override { _tweens.Kill(); }

 private:
  Task<> ClearSoon();
  Tween SweepBoard() const;
  Tween UpdateBoneViewWithAnimation(BoneView& boneView, float delay) const;
  void UpdateBoneViewWithoutAnimation(BoneView& boneView) const;

  Playback _tweens;
};

}  // namespace pelmar
