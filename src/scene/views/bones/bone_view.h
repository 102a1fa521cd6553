#pragma once

#include <functional>
#include <string>

#include "platform/ui/animation/property.h"
#include "platform/ui/scene/scene_object.h"
#include "scene/views/bones/draggable.h"
#include "scene/views/bones/orientation.h"

namespace pelmar {

class AlphaGroup;
class BoneHighlightUIAnimator;
class Image;
class SortingGroup;

/// Draws one bone of the set, and offers everything about it that the animations move.
class BoneView : public Component {
 public:
  enum class FacingMode { FaceUp, FaceDown };
  enum class ShadowMode { Default, AboveBoard };

  struct PlacementInfo {
    Vec2 position{0, 0};
    std::string sortingLayer;
    int depth = 0;
    float scale = 1;
  };

  /// What a bone is made of. The edge, the shadow and the ornament of its back are children of the face.
  struct Parts {
    pelmar::Draggable& Draggable;
    AlphaGroup& Alpha;
    SortingGroup& FrontLayer;
    SortingGroup& BackLayer;
    Image& Face;
    SceneObject& Edge;
    SceneObject& Shadow;
    /// The part of the shadow that drops further when the bone is lifted.
    SceneObject& ShadowImage;
    SceneObject& Ornament;
    SceneObject& EdgeContrastOutline;
    SceneObject& Pips;
    Image& TopPip;
    Image& BottomPip;
    BoneHighlightUIAnimator& Highlight;
  };

  static constexpr float EdgePositionOffset = 14;
  static constexpr float ShadowPositionOffset = 23;

  static bool ColoredPips();
  static std::string ColorSuffix() { return ColoredPips() ? "-C" : ""; }
  /// Degrees anticlockwise.
  static float RotationForOrientation(pelmar::Orientation orientation);
  static pelmar::Orientation OrientationForRotation(float degrees);
  /// The angle of the nearest orientation. On a flat canvas a rotation has only the one angle.
  static float EulerAnglesForRotation(float degrees) { return RotationForOrientation(OrientationForRotation(degrees)); }
  static float EulerAnglesForOrientation(pelmar::Orientation orientation) {
    return RotationForOrientation(orientation);
  }
  /// Each row of the opponent's hand lies over the one before.
  static int GetOpponentBoneDepth(int index);

  explicit BoneView(const Parts& parts) : _parts(parts) {}

  // Where the board layout wants the bone.
  Vec2 LayoutTestPosition{0, 0};
  pelmar::Orientation LayoutTestOrientation = pelmar::Orientation::TopUp;

  const std::string& Key() const { return _key; }
  int TopValue() const { return _topValue; }
  int BottomValue() const { return _bottomValue; }
  void SetPips(int tv, int bv);

  Vec2 Position() const { return Object().AnchoredPosition(); }
  void SetPosition(Vec2 position) { Object().SetAnchoredPosition(position); }
  float Scale() const { return Object().Scale().x; }
  void SetScale(float scale) { Object().SetScale(scale); }
  /// In [0, 360).
  float Rotation() const { return NormalizeDegrees(Object().Rotation()); }
  /// The orientation follows.
  void SetRotation(float degrees);
  pelmar::Orientation Orientation() const { return _orientation; }
  void SetOrientation(pelmar::Orientation orientation);
  FacingMode Facing() const { return _facing; }
  void SetFacing(FacingMode facing) { ChangeLook(_facing, facing); }
  ShadowMode Shadow() const { return _shadow; }
  void SetShadow(ShadowMode shadow) { ChangeLook(_shadow, shadow); }
  const std::string& SortingLayer() const;
  void SetSortingLayer(const std::string& layer);
  int Depth() const;
  void SetDepth(int depth);
  void SetLayerAndDepth(const std::string& layer, int depth);
  float Alpha() const;
  void SetAlpha(float alpha);
  /// The pips' brightness, from 0 to 1.
  float PipsColor() const;
  void SetPipsColor(float value);
  void ResetAlphaAndTint();
  void SetEdgeContrastActive(bool active) { _parts.EdgeContrastOutline.SetActive(active); }

  pelmar::Draggable& Draggable() const { return _parts.Draggable; }
  bool TouchEnabled() const { return Draggable().TouchEnabled(); }
  void SetTouchEnabled(bool enabled) { Draggable().SetTouchEnabled(enabled); }

  // For tweens.
  Property<Vec2> PositionProperty();
  Property<float> ScaleProperty();
  Property<float> RotationProperty();
  Property<float> AlphaProperty();
  Property<float> PipsColorProperty();

  /// Chooses and turns the sprites for the bone's values, facing and orientation.
  void Layout();
  /// Has that done in the next frame.
  void SetNeedsLayout();
  /// Does at once what the next frame would.
  void ForceUpdate();
  void SetOrientationAndLayoutWithoutRotation();

  bool IsChildOf(const SceneObject& parent) const { return Object().Parent() == &parent; }
  /// Moves under another parent without moving on the screen. Nothing changes when the parent is the same.
  void UpdateToParentPosition(SceneObject& parent, bool setScaleToDefault);
  PlacementInfo CurrentPlacement() const { return {Position(), SortingLayer(), Depth(), Scale()}; }
  void UpdateWithPlacement(const PlacementInfo& placement);
  /// What the bone would cover at `pos`, lying as the board layout wants it.
  Rect RectForPositionOnBoard(Vec2 pos) const;

  /// Lights up the half that shows `value`, or the whole bone.
  void HighlightValue(int value, bool animateDouble, std::function<void()> completion);
  /// The highlight's completion runs.
  void CancelHighlight();

 protected:
  void OnUpdate() override { ForceUpdate(); }
  void OnDisabled() override { CancelHighlight(); }

 private:
  template <class T>
  void ChangeLook(T& field, T value) {
    if (std::exchange(field, value) != value) SetNeedsLayout();
  }

  void LayoutPip(Image& pip, int value) const;
  void LayoutFace() const;

  Parts _parts;
  std::string _key;
  int _topValue = 0;
  int _bottomValue = 0;
  pelmar::Orientation _orientation = pelmar::Orientation::TopUp;
  FacingMode _facing = FacingMode::FaceUp;
  ShadowMode _shadow = ShadowMode::Default;
  bool _needsLayout = false;
};

}  // namespace pelmar
