#pragma once

#include <string>
#include <vector>

#include "scene/views/bones/bone_view.h"

namespace pelmar {

class BoneViews;
struct GameData;

/// The strip of the player's bones. A hand wider than the screen scrolls with momentum, and the bones beyond its edges
/// shrink and bunch up there.
class PlayersHand : public Component {
 public:
  PlayersHand(SceneObject& bonesParent, BoneViews& boneViews) : _bonesParent(bonesParent), _boneViews(boneViews) {}

  SceneObject& BonesParent() const { return _bonesParent; }

  static float BoneSpacing();
  static float MaxHandWidth();
  float FurthestScrollPosition() const;
  float MinScrollPosition() const { return -MaxScrollPosition(); }
  float MaxScrollPosition() const;
  bool CanScroll() const { return FurthestScrollPosition() > 0; }
  /// Positive moves the bones left. Always within the limits of the present hand.
  float ScrollPosition() const;
  void SetScrollPosition(float position);
  void SetScrollPositionToSeeBoneViewAtPosition(int index);

  /// Takes the player's bones; null changes nothing. Only a strip that was empty lays itself out at once.
  void UpdateWithGameData(const GameData* gameData);
  bool Contains(const BoneView& boneView) const;
  void Reset();

  BoneView::PlacementInfo PlacementForBoneViewAtIndex(int index) const;
  /// Places the bones that lie in the strip, and leaves alone those that a finger or an animation has taken from it:
  /// one that is dragged, and one that waits or flies in the layer of dragged bones, as those of a deal do.
  void Layout();
  /// Keeps room free at the left, or gives it back.
  void ResizeForCTARevealButton(bool makeSmaller);

  bool ShouldHandleTouchEvents() const { return IsActiveAndEnabled(); }
  void OnBeginDrag(const PointerEvent& data);
  void OnDrag(const PointerEvent& data);
  void OnEndDrag(const PointerEvent& data);
  /// Ends a scroll where it is, without the momentum that a let-go would leave.
  void StopDragging();
  void OnTapDown();

  std::string ToString() const;

 protected:
  void OnUpdate() override;
  void OnDisabled() override { Reset(); }

 private:
  int Count() const { return static_cast<int>(_playerBoneViews.size()); }
  float Clamped(float position) const;
  float UnscrolledX(int index) const;
  /// How far from the centre a bone can lie and still be seen whole.
  float Reach() const;
  void Coast(float seconds);

  SceneObject& _bonesParent;
  BoneViews& _boneViews;
  std::vector<BoneView*> _playerBoneViews;
  bool _isDragging = false;
  float _momentum = 0;  ///< Canvas units a second.
  float _leftOffset = 0;
  float _scrollPosition = 0;
};

}  // namespace pelmar
