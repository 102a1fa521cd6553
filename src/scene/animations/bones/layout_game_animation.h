#pragma once

#include <utility>

#include "platform/ui/animation/tween.h"
#include "scene/animations/data_dependent_game_animation.h"

namespace pelmar {

class BoneView;
struct BoneMove;

/// Brings the bones of the hands, the board and the boneyard into line with a state of the game.
class LayoutGameAnimation : public DataDependentGameAnimation {
 public:
  enum class LayoutFlags { None = 0, GoodGuy = 1, BadGuy = 2, Board = 4, Boneyard = 16, All = 23 };

  friend constexpr LayoutFlags operator|(LayoutFlags left, LayoutFlags right) {
    return static_cast<LayoutFlags>(static_cast<int>(left) | static_cast<int>(right));
  }

  /// Without `playSoundForDroppedBone` only a bone that goes from one area to another is heard.
  LayoutGameAnimation(GameData gameData, LayoutFlags flags, bool animated, bool playSoundForDroppedBone)
      : DataDependentGameAnimation(std::move(gameData)),
        _flags(flags),
        _animated(animated),
        _playSoundForDroppedBone(playSoundForDroppedBone) {}

 protected:
  void Run(GameViewRefs& gameViewRefs) override;
  void OnCancel() override { _tweens.Kill(); }

 private:
  bool Has(LayoutFlags flag) const { return (_flags | flag) == _flags; }

  void PutAwayUnusedBones() const;
  void LayoutGoodGuy();
  void LayoutBoard();
  void LayoutBadGuy();
  void LayoutBoneyard();
  int FirstBoneNewToTheStrip() const;
  void TakeFromOpponent(BoneView& view, BoneMove& move) const;
  bool IsArriving(const BoneView& view, int index) const;
  BoneList OpponentsBonesInRowOrder() const;
  void Move(BoneView& view, BoneMove move);
  void Finish();

  LayoutFlags _flags;
  bool _animated;
  bool _playSoundForDroppedBone;
  Tween _moves;
  Playback _tweens;
};

}  // namespace pelmar
