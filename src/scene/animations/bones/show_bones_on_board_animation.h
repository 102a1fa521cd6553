#pragma once

#include <utility>

#include "platform/ui/animation/tween.h"
#include "scene/animations/data_dependent_game_animation.h"

namespace pelmar {

class BoneView;

/// Fades a stored board in, from the spinner outward.
class ShowBonesOnBoardAnimation : public DataDependentGameAnimation {
 public:
  explicit ShowBonesOnBoardAnimation(GameData gameData) : DataDependentGameAnimation(std::move(gameData)) {}

 protected:
  void Run(GameViewRefs& gameViewRefs) override;
  void OnCancel() override { _tweens.Kill(); }

 private:
  Tween TweenSpinner(float delay) const;
  Tween TweenBranches() const;
  /// Puts the bone on the board unseen, and gives its fade.
  Tween AnimateBoneView(BoneView& boneView, float delay) const;

  Playback _tweens;
};

}  // namespace pelmar
