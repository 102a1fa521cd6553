#include "scene/animations/bones/deal_game_animation.h"

#include "scene/animations/bones/opponents_hand.h"
#include "scene/views/board/board_view.h"
#include "scene/views/bones/bone_views.h"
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

}  // namespace

void DealGameAnimation::Run(GameViewRefs& gameViewRefs) {
  AudioHaptics::Play(AudioHapticKey::HandDealt);
  gameViewRefs.BoardView().ZoomBoardForGameData(Data(), /*animate=*/false);
  gameViewRefs.PlayerHand().UpdateWithGameData(&Data());
  _tweens = DealToPlayer().With(DealToOpponent()).OnComplete([this] { Finish(); }).Play();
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
  const auto takeOff = [&boneView, facing = move.Facing, placement = move.Placement] {
    boneView.ResetAlphaAndTint();
    boneView.SetFacing(facing);
    boneView.SetLayerAndDepth(placement.sortingLayer, placement.depth);
  };
  const auto land = [&boneView] { boneView.SetEdgeContrastActive(true); };
  return move.Glide(boneView).OnStart(takeOff).OnComplete(land).Then(move.After);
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
