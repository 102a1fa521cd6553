#pragma once

#include "platform/ui/animation/tween.h"
#include "rules/bones/bone_list.h"

namespace pelmar {

class BoneView;
class GameViewRefs;

/// Lays a hand out face up in one or two rows at a round's end, a bone at a time.
class HandToRevealAnimation {
 public:
  /// Both counted from 1.
  struct Cell {
    int Column;
    int Row;
  };

  HandToRevealAnimation(GameViewRefs& gameViewRefs, BoneList bones, float startDelay, float timePerBone);

  // Each takes the bones out of their hand, and gives the flow that reveals them.
  Tween AnimatePlayer() const;
  /// The last of the bones is revealed first.
  Tween AnimateOpponent() const;

  float Delay(int index) const { return _startDelay + _timePerBone * static_cast<float>(index); }
  Cell ColumnAndRow(int index) const;

 private:
  float FittingScale() const;
  /// For rows that lie above their hand.
  Vec2 RevealPosition(int index) const;
  Tween AnimateBoneToBoard(BoneView& boneView, Vec2 toPosition, float scale, int index) const;
  Tween GetOpponentBoneAnimatingOut(BoneView& boneView, int index) const;
  void SetToOpponentBone(BoneView& boneView, int index) const;

  GameViewRefs& _gameViewRefs;
  BoneList _bones;
  int _count;
  int _rows;
  int _cols;
  float _scale;
  float _startDelay;
  float _timePerBone;
};

/// The share of its time that each bone of a hand gets: all of it up to four bones, and less and less beyond.
float PaceForHand(int count);

}  // namespace pelmar
