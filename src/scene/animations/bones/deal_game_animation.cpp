#include "scene/animations/bones/deal_game_animation.h"

#include "scene/animations/bones/opponents_hand.h"
#include "scene/views/board/board_view.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hands/players_hand.h"
#include "scene/views/sorting_layers.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

float TurnOf(int index) {
  constexpr float kSecondsPerBone = 0.2f;
  return kSecondsPerBone * static_cast<float>(index);
}

/// How much higher each bone of a stack lies than the one beneath it.
constexpr float kStackStep = 3;
/// The player's stack lies to the left of the middle and the opponent's to the right, a little apart.
constexpr float kStackOffset = 0.6f * GameLayout::ScaledBoneWidth(GameLayout::BoneViewScale::Boneyard);

/// Above every bone of the stacks, however many there are, so that a bone leaves its stack from the top.
constexpr int kFlyingDepth = 28;

// In the layer of flying bones, which the hand's strip leaves alone however it is scrolled.
void PutOnStack(BoneView& view, float side, int level) {
  view.SetFacing(BoneView::FacingMode::FaceDown);
  view.SetScale(GameLayout::BoneViewScale::Boneyard);
  view.SetLayerAndDepth(SortingLayer::kDraggedBone, level);
  view.ResetAlphaAndTint();
  view.Object().SetWorldPosition(GameLayout::BoardCenter + Vec2{side * kStackOffset, kStackStep * level});
  view.ForceUpdate();
}

}  // namespace

void DealGameAnimation::Run(GameViewRefs& gameViewRefs) {
  AudioHaptics::Play(AudioHapticKey::HandDealt);
  gameViewRefs.BoardView().ZoomBoardForGameData(Data(), /*animate=*/false);
  const BoneList inTheStrip = BonesInTheStrip();
  gameViewRefs.PlayerHand().UpdateWithGameData(&Data());
  Tween deal = DealToPlayer().With(DealToOpponent()).OnComplete([this] { Finish(); });
  // Only once their moves have taken the bones under their hands' parents, which keeps them where they lie.
  StackDealtBones(inTheStrip);
  _tweens = deal.Play();
}

BoneList DealGameAnimation::BonesInTheStrip() const {
  BoneList bones;
  for (const Bone bone : Data().GoodGuy.Bones) {
    if (Views().BoneViews()[bone].IsChildOf(Views().PlayerHand().BonesParent())) bones.Add(bone);
  }
  return bones;
}

Tween DealGameAnimation::DealToPlayer() const {
  const PlayersHand& hand = Views().PlayerHand();
  const BoneList& bones = Data().GoodGuy.Bones;
  Tween deal;
  for (int index = 0; index < bones.Size(); ++index) {
    const BoneMove move{.Parent = hand.BonesParent(), .Placement = hand.PlacementForBoneViewAtIndex(index)};
    deal.Insert(TurnOf(index), UpdateBoneView(Views().BoneViews()[bones[index]], move));
  }
  return deal;
}

Tween DealGameAnimation::DealToOpponent() const {
  const BoneList& bones = Data().BadGuy.Bones;
  const OpponentsHand hand(Views(), bones.Size());
  Tween deal;
  for (int index = 0; index < bones.Size(); ++index) {
    BoneView& view = Views().BoneViews()[bones[index]];
    deal.Insert(TurnOf(index), UpdateBoneView(view, hand.MoveInFromBelow(view, index)));
  }
  return deal;
}

Tween DealGameAnimation::UpdateBoneView(BoneView& boneView, const BoneMove& move) {
  boneView.UpdateToParentPosition(move.Parent, /*setScaleToDefault=*/true);
  boneView.SetOrientation(move.Orientation);
  boneView.SetLayerAndDepth(SortingLayer::kDraggedBone, 0);
  boneView.SetShadow(BoneView::ShadowMode::Default);
  boneView.SetEdgeContrastActive(false);
  const auto takeOff = [&boneView, facing = move.Facing] {
    boneView.ResetAlphaAndTint();
    boneView.SetFacing(facing);
    boneView.SetDepth(kFlyingDepth);
  };
  const auto land = [&boneView, placement = move.Placement] {
    boneView.SetLayerAndDepth(placement.sortingLayer, placement.depth);
    boneView.SetEdgeContrastActive(true);
  };
  return move.Glide(boneView).OnStart(takeOff).OnComplete(land).Then(move.After);
}

void DealGameAnimation::StackDealtBones(const BoneList& inTheStrip) const {
  const auto stack = [this](const BoneList& hand, float side) {
    for (int turn = 0; turn < hand.Size(); ++turn) {
      PutOnStack(Views().BoneViews()[hand[turn]], side, hand.Size() - 1 - turn);
    }
  };
  BoneList toStack = Data().GoodGuy.Bones;
  for (const Bone bone : inTheStrip) toStack.Remove(bone);
  stack(toStack, -1);
  stack(Data().BadGuy.Bones, 1);
}

void DealGameAnimation::Finish() {
  Complete();
  RearrangeBadGuyBonesWithoutAnimation();
  // The strip may have been scrolled during the deal.
  Views().PlayerHand().Layout();
}

void DealGameAnimation::RearrangeBadGuyBonesWithoutAnimation() const {
  OpponentsHand(Views(), Data().BadGuy.Bones.Size()).PutOnSlots(Data().BadGuy.Bones);
}

}  // namespace pelmar
