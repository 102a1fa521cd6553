#pragma once

#include "platform/ui/animation/tween.h"
#include "scene/views/bones/bone_view.h"
#include "services/sound/audio_haptic_key.h"

namespace pelmar {

/// Where a bone is to lie and how, and what goes with its way there.
struct BoneMove {
  static constexpr float kSeconds = 0.4f;

  SceneObject& Parent;
  BoneView::PlacementInfo Placement;
  BoneView::FacingMode Facing = BoneView::FacingMode::FaceUp;
  pelmar::Orientation Orientation = pelmar::Orientation::TopUp;
  bool HasEdgeContrast = true;
  AudioHapticKey Sound = AudioHapticKey::None;
  Tween Before;
  Tween After;

  /// To where the board layout wants the bone.
  static BoneMove ToBoard(const BoneView& view, SceneObject& board);
  static BoneMove ToBoneyard(int slot, SceneObject& boneyard);

  /// The bone lies there already, but perhaps in another layer.
  bool IsMade(const BoneView& view) const;
  void MakeAtOnce(BoneView& view) const;
  /// Only the change of position and scale.
  Tween Glide(BoneView& view) const;
  Tween Animate(BoneView& view) const;
};

/// Takes a bone out of play at once: upright, in the pile that waits off the screen.
void PutAtRest(BoneView& view, SceneObject& defaultBoneParent);
/// Hands a bone to that pile where it lies, and gives its flight there, with the time and ease of `pace`.
Tween FlyToDealer(BoneView& view, SceneObject& defaultBoneParent, Tween pace);

}  // namespace pelmar
