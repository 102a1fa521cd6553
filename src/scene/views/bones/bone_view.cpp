/*
 * Keeps a bone's values, facing, shadow and orientation, and picks and turns its sprites to match.
 * Changes to the look do not draw at once: they set a flag and switch updating on, and the next
 * update runs Layout once for all of them and switches updating off again. Orientation and angle
 * follow each other: SetOrientation sets the angle, while SetRotation derives the nearest
 * orientation from it. Position, scale, depth and alpha go straight to the object or its parts
 * without a layout.
 */
#include "scene/views/bones/bone_view.h"

#include <array>

#include <fmt/format.h>

#include "platform/runtime/frame_loop.h"
#include "platform/ui/animation/object_properties.h"
#include "platform/ui/visuals/alpha_group.h"
#include "platform/ui/visuals/image.h"
#include "platform/ui/visuals/sorting_group.h"
#include "rules/bones/bone.h"
#include "scene/views/bones/bone_highlight_ui_animator.h"
#include "scene/views/game_layout.h"
#include "scene/views/hands/bad_guy_bone_position.h"
#include "services/settings/pips_switch.h"

namespace pelmar {
namespace {

/// Degrees, by orientation.
using Angles = std::array<float, 4>;

constexpr Angles kBoneAngles{0, 270, 180, 90};
// These turn the drawings so that the light falls on them from above, whichever way the bone lies.
constexpr Angles kFaceAngles{0, 180, 180, 0};
// Each cancels the bone's own angle, so these pips stand upright on the screen: 270 + 90 and 180 +
// 180 are full turns, and 90 - 90 is none.
constexpr Angles kSymmetricalPipAngles{0, 90, 180, -90};
// Added to the bone's angle these give 0 when it is upright and 270 when it is sideways (270 + 0,
// or 90 - 180), so one sideways drawing serves both ways.
constexpr Angles kOtherPipAngles{0, 0, 180, -180};

/// A bone takes two depths, and a third parts the rows.
constexpr int kDepthPerOpponentRow = 3;
constexpr float kLiftedShadowDrop = 42;

float AngleFor(const Angles& angles, Orientation orientation) {
  return angles.at(static_cast<std::size_t>(orientation));
}

/// Whether the pips look the same after a quarter turn.
bool IsSymmetrical(int value) { return value != 2 && value != 3 && value != 6; }

// A sideways 3 becomes "Pip3-EW", or "Pip3-C-EW" with coloured pips, while a sideways 5 keeps its
// upright drawing. A blank has one sprite for all cases.
std::string PipSpriteName(int value, Orientation orientation) {
  if (value == 0) return "Blank";
  const bool hasSidewaysDrawing = IsSideways(orientation) && !IsSymmetrical(value);
  return fmt::format("Pip{0}{1}{2}", value, BoneView::ColorSuffix(), hasSidewaysDrawing ? "-EW" : "");
}

Sprite BoneSprite(const std::string& name) { return Sprite::Named("bones/" + name); }

}  // namespace

bool BoneView::ColoredPips() { return PipsSwitch::IsColored(); }

float BoneView::RotationForOrientation(pelmar::Orientation orientation) { return AngleFor(kBoneAngles, orientation); }

// Expects degrees from 0 up to 360; a negative angle would count as TopUp. The borders 45, 135 and
// 225 belong to the orientation that starts there, while 315 is still TopRight.
Orientation BoneView::OrientationForRotation(float degrees) {
  if (degrees < 45 || degrees > 315) return Orientation::TopUp;
  if (degrees < 135) return Orientation::TopLeft;
  return degrees < 225 ? Orientation::TopDown : Orientation::TopRight;
}

// Row 1 gets depth 3 with its back layer at 2, and row 2 gets 6 and 5, so the rows never share a
// depth.
int BoneView::GetOpponentBoneDepth(int index) { return BadGuyBonePosition::RowOf(index) * kDepthPerOpponentRow; }

void BoneView::SetPips(int tv, int bv) {
  _topValue = tv;
  _bottomValue = bv;
  _key = Bone::KeyForTopAndBottomValue(tv, bv);
  // Stands the bone upright again and asks for a layout even if it was upright already, which is
  // what brings the new pips into view. Another orientation has to be set after the pips.
  SetOrientation(Orientation::TopUp);
}

void BoneView::SetRotation(float degrees) {
  Object().SetRotation(NormalizeDegrees(degrees));
  // During a turn the sprites change as the angle crosses into the next quarter; within a quarter
  // no layout is asked for.
  SetOrientationAndLayoutWithoutRotation();
}

void BoneView::SetOrientation(pelmar::Orientation orientation) {
  _orientation = orientation;
  // Sets the angle on the screen rather than within the parent, so a turned parent does not tilt
  // the bone.
  Object().SetWorldRotation(RotationForOrientation(orientation));
  SetNeedsLayout();
}

void BoneView::SetOrientationAndLayoutWithoutRotation() {
  // Reads the world angle, so a turn of the parent counts as well.
  ChangeLook(_orientation, OrientationForRotation(Object().WorldRotation()));
}

const std::string& BoneView::SortingLayer() const { return _parts.FrontLayer.Layer(); }

void BoneView::SetSortingLayer(const std::string& layer) {
  _parts.FrontLayer.SetLayer(layer);
  _parts.BackLayer.SetLayer(layer);
}

int BoneView::Depth() const { return _parts.FrontLayer.Depth(); }

void BoneView::SetDepth(int depth) {
  _parts.FrontLayer.SetDepth(depth);
  // The back layer stays one below the front, so bones that overlap need depths at least two
  // apart.
  _parts.BackLayer.SetDepth(depth - 1);
}

void BoneView::SetLayerAndDepth(const std::string& layer, int depth) {
  SetSortingLayer(layer);
  SetDepth(depth);
}

float BoneView::Alpha() const { return _parts.Alpha.Alpha(); }

void BoneView::SetAlpha(float alpha) { _parts.Alpha.SetAlpha(alpha); }

// SetPipsColor gives red, green and blue the same value, so red stands for all three.
float BoneView::PipsColor() const { return _parts.TopPip.GetColor().R; }

void BoneView::SetPipsColor(float value) {
  for (Image* pip : {&_parts.TopPip, &_parts.BottomPip}) pip->SetColor({value, value, value, 1});
}

void BoneView::ResetAlphaAndTint() {
  SetAlpha(1);
  SetPipsColor(1);
}

Property<Vec2> BoneView::PositionProperty() { return PositionOf(Object()); }

Property<float> BoneView::ScaleProperty() { return ScaleOf(Object()); }

Property<float> BoneView::AlphaProperty() { return AlphaOf(Object()); }

Property<float> BoneView::RotationProperty() {
  // Goes through SetRotation, so that the orientation and the sprites follow a tween.
  return {Object(), [this] { return Rotation(); }, [this](float degrees) { SetRotation(degrees); }};
}

Property<float> BoneView::PipsColorProperty() {
  return {Object(), [this] { return PipsColor(); }, [this](float value) { SetPipsColor(value); }};
}

void BoneView::SetNeedsLayout() {
  _needsLayout = true;
  // Updating is off between layouts, so without this the flag would not be looked at in the next
  // frame.
  SetUpdating(true);
  FrameLoop::Current().KeepAwake();
}

void BoneView::ForceUpdate() {
  // Comes first because a changed orientation sets the flag that the next line tests.
  SetOrientationAndLayoutWithoutRotation();
  if (_needsLayout) Layout();
}

void BoneView::Layout() {
  _needsLayout = false;
  SetUpdating(false);
  _parts.Pips.SetActive(_facing == FacingMode::FaceUp);
  _parts.Ornament.SetActive(_facing == FacingMode::FaceDown);
  LayoutPip(_parts.TopPip, _topValue);
  LayoutPip(_parts.BottomPip, _bottomValue);
  LayoutFace();
}

void BoneView::LayoutPip(Image& pip, int value) const {
  pip.SetSprite(BoneSprite(PipSpriteName(value, _orientation)));
  pip.Object().SetRotation(AngleFor(IsSymmetrical(value) ? kSymmetricalPipAngles : kOtherPipAngles, _orientation));
}

void BoneView::LayoutFace() const {
  const bool isSideways = IsSideways(_orientation);
  _parts.Face.SetSprite(BoneSprite(isSideways ? "BoneFace-EW" : "BoneFace-NS"));
  _parts.Face.Object().SetRotation(AngleFor(kFaceAngles, _orientation));
  // The face is itself turned by 90 degrees on the screen when the bone is sideways, so its own
  // left points down there. Edge and shadow are its children and need that direction to fall
  // downwards.
  const Vec2 down = isSideways ? Vec2(-1, 0) : Vec2(0, -1);
  _parts.Edge.SetLocalPosition(down * EdgePositionOffset);
  _parts.Shadow.SetLocalPosition(down * ShadowPositionOffset);
  _parts.ShadowImage.SetLocalPosition(down * (_shadow == ShadowMode::AboveBoard ? kLiftedShadowDrop : 0));
}

void BoneView::UpdateToParentPosition(SceneObject& parent, bool setScaleToDefault) {
  // With the same parent the scale is not reset either.
  if (IsChildOf(parent)) return;
  Object().SetParent(parent);
  if (setScaleToDefault) SetScale(1);
}

void BoneView::UpdateWithPlacement(const PlacementInfo& placement) {
  // The position is relative to the parent, so a saved placement fits under the parent it was
  // taken from.
  SetPosition(placement.position);
  SetLayerAndDepth(placement.sortingLayer, placement.depth);
  SetScale(placement.scale);
}

Rect BoneView::RectForPositionOnBoard(Vec2 pos) const {
  const Vec2 upright = GameLayout::kBoneSize;
  // Swaps the sides by the planned orientation, since the bone may not have turned yet.
  return Rect::FromCenterAndSize(pos, IsSideways(LayoutTestOrientation) ? Vec2(upright.y, upright.x) : upright);
}

void BoneView::HighlightValue(int value, bool animateDouble, std::function<void()> completion) {
  using Type = BoneHighlightUIAnimator::Type;
  const bool isWhole = animateDouble || (_topValue == value && _bottomValue == value);
  // A value that is on neither half lights the bottom one.
  const Type half = value == _topValue ? Type::Top : Type::Bottom;
  // A completion still waiting from an earlier highlight is dropped here, whereas CancelHighlight
  // runs it, as does disabling the view.
  _parts.Highlight.Play(isWhole ? Type::Double : half, std::move(completion));
}

void BoneView::CancelHighlight() { _parts.Highlight.Stop(); }

}  // namespace pelmar
