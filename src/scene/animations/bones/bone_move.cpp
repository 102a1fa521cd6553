/*
 * Brings a bone view to the place that a BoneMove describes, either in one go or as a tween. Both
 * ways begin with TakeOff, which changes parent, facing and shadow, and end with Settle, which
 * sets the final layer, depth and edge contrast. PutAtRest and FlyToDealer use the default parent
 * as their target, the first at once and the second in flight.
 */
#include "scene/animations/bones/bone_move.h"

#include <cmath>

#include "scene/views/boneyard/boneyard_bone_position.h"
#include "scene/views/game_layout.h"
#include "scene/views/sorting_layers.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

constexpr float kNearEnough = 1;
constexpr float kScaleTolerance = 1e-6f;
constexpr float kSoundSeconds = 0.2f;
constexpr float kFullTurn = 360;

void Settle(BoneView& view, const BoneView::PlacementInfo& placement, bool hasEdgeContrast) {
  view.SetLayerAndDepth(placement.sortingLayer, placement.depth);
  view.SetEdgeContrastActive(hasEdgeContrast);
  view.ResetAlphaAndTint();
}

// The scale is kept on the change of parent, so that a flight can run it evenly from its old value
// to the new one.
void TakeOff(BoneView& view, SceneObject& parent, BoneView::FacingMode facing) {
  view.UpdateToParentPosition(parent, /*setScaleToDefault=*/false);
  view.SetFacing(facing);
  view.SetShadow(BoneView::ShadowMode::Default);
}

}  // namespace

BoneMove BoneMove::ToBoard(const BoneView& view, SceneObject& board) {
  // Takes position and orientation from the view as they stand now, so the board layout must have
  // run before.
  return {.Parent = board,
          .Placement = {view.LayoutTestPosition, SortingLayer::kBoneOnBoard, 0, GameLayout::BoneViewScale::Board},
          .Orientation = view.LayoutTestOrientation,
          .HasEdgeContrast = false,
          .Sound = AudioHapticKey::BoneToBoard};
}

BoneMove BoneMove::ToBoneyard(int slot, SceneObject& boneyard) {
  const Vec2 position = BoneyardBonePosition::PositionForBoneAtIndex(slot);
  return {.Parent = boneyard,
          .Placement = {position, SortingLayer::kBoneyard, 0, GameLayout::BoneViewScale::Boneyard},
          .Facing = BoneView::FacingMode::FaceDown};
}

bool BoneMove::IsMade(const BoneView& view) const {
  // The layer is not compared. A caller that skips a move because it is made must still set layer
  // and depth.
  return view.IsChildOf(Parent) && Distance(view.Position(), Placement.position) < kNearEnough &&
         view.Orientation() == Orientation && std::abs(view.Scale() - Placement.scale) <= kScaleTolerance &&
         view.Facing() == Facing;
}

void BoneMove::MakeAtOnce(BoneView& view) const {
  TakeOff(view, Parent, Facing);
  view.UpdateWithPlacement(Placement);
  view.SetOrientation(Orientation);
  Settle(view, Placement, HasEdgeContrast);
  view.ForceUpdate();
}

Tween BoneMove::Glide(BoneView& view) const {
  return Tween(kSeconds, Ease::SineInOut)
      .To(view.PositionProperty(), Placement.position)
      .To(view.ScaleProperty(), Placement.scale);
}

Tween BoneMove::Animate(BoneView& view) const {
  const float angle = BoneView::RotationForOrientation(view.Orientation());
  // The remainder lies between -180 and 180, so a bone never turns more than half way round. From
  // 270 to 0 the plain difference is -270, which becomes 90, and the turn runs from 270 to 360.
  const float shortestTurn = std::remainder(BoneView::RotationForOrientation(Orientation) - angle, kFullTurn);
  Tween flight = Glide(view).FromTo(view.RotationProperty(), angle, angle + shortestTurn);
  // The steps capture values and not `this`, because the BoneMove may be gone before the tween
  // plays. View and parent are held by reference and must outlive the flight.
  flight.OnStart([&view, &parent = Parent, facing = Facing] { TakeOff(view, parent, facing); })
      .At(kSoundSeconds, [sound = Sound] { AudioHaptics::Play(sound); })
      .OnComplete([&view, placement = Placement, edge = HasEdgeContrast] { Settle(view, placement, edge); });
  return Tween().Then(Before).Then(flight).Then(After);
}

void PutAtRest(BoneView& view, SceneObject& defaultBoneParent) {
  // A tween still running would carry the bone away again from where it is put.
  StopTweens(view.Object());
  // In this layer, its next flight is cut off by no frame and hidden by no panel.
  const BoneView::PlacementInfo inThePile{.sortingLayer = SortingLayer::kDraggedBone};
  BoneMove{.Parent = defaultBoneParent, .Placement = inThePile, .Facing = BoneView::FacingMode::FaceDown}.MakeAtOnce(
      view);
}

Tween FlyToDealer(BoneView& view, SceneObject& defaultBoneParent, Tween pace) {
  // The parent changes as soon as the tween is built, while layer and sound wait for the take-off.
  // A delayed bone thus stays in its old layer until it leaves.
  view.UpdateToParentPosition(defaultBoneParent, /*setScaleToDefault=*/false);
  const auto takeOff = [&view] {
    AudioHaptics::Play(AudioHapticKey::BoneUp);
    view.SetLayerAndDepth(SortingLayer::kDraggedBone, 0);
  };
  const auto land = [&view] {
    view.SetOrientation(Orientation::TopUp);
    view.SetShadow(BoneView::ShadowMode::Default);
  };
  return pace.To(view.PositionProperty(), {0, 0}).OnStart(takeOff).OnComplete(land);
}

}  // namespace pelmar
