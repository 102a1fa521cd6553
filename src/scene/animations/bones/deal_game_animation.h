#pragma once

#include <utility>

#include "platform/ui/animation/tween.h"
#include "scene/animations/data_dependent_game_animation.h"

namespace pelmar {

class BoneView;
struct BoneMove;

/// Deals both hands side by side, a bone at a time, from two face-down stacks in the middle of the table.
class DealGameAnimation : public DataDependentGameAnimation {
 public:
  explicit DealGameAnimation(GameData gameData) : DataDependentGameAnimation(std::move(gameData)) {}

 protected:
  void Run(GameViewRefs& gameViewRefs) override;
  void OnCancel() override { _tweens.Kill(); }

 private:
  Tween DealToPlayer() const;
  Tween DealToOpponent() const;
  /// Readies the bone, and gives its flight.
  static Tween UpdateBoneView(BoneView& boneView, const BoneMove& move);
  /// The player's bones that lie in the strip already, which are dealt from there with the scale that they have.
  BoneList BonesInTheStrip() const;
  /// Each other bone waits on its hand's stack for its turn, the first to go on top.
  void StackDealtBones(const BoneList& inTheStrip) const;
  void RearrangeBadGuyBonesWithoutAnimation() const;
  void Finish();

  Playback _tweens;
};

}  // namespace pelmar
