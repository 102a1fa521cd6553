/*
 * Puts drawings on screen as image objects, with `Art` as the one way from a name to a sprite.
 * `PicturedBone` layers several of them, in frames that `BoneFrame` scales and turns, so that each
 * part is placed as if the bone stood upright at full size.
 */
#include "scene/widgets/pictures.h"

#include <fmt/format.h>

#include "platform/ui/visuals/clip.h"
#include "platform/ui/visuals/glow.h"

namespace pelmar {
namespace {

constexpr Vec2 kBoneSize{144, 288};
constexpr Vec2 kBoneArtSize{152, 296};
constexpr Vec2 kHalfSize{144, 144};
constexpr float kBoneThickness = 14;
constexpr float kQuarterTurn = 90;

/// A frame in which the bone stands upright, at the size of its art.
SceneObject& BoneFrame(SceneObject& parent, const BonePicture& bone, float drop) {
  // The offset lies outside the frame's own scale and turn, so it is scaled by hand and points
  // down even for a sideways bone: 14 at a scale of 0.5 is 7.
  auto& frame = parent.AddChild("frame", Place::Centered(kBoneArtSize, {0, -drop * bone.Scale}));
  frame.SetScale(bone.Scale);
  frame.SetRotation(bone.IsSideways ? kQuarterTurn : 0);
  return frame;
}

void AddPips(SceneObject& face, int value, bool colored, float y) {
  // A blank half gets no drawing. A coloured 5 gives `bones/Pip5-C`.
  if (value == 0) return;
  Art(face, fmt::format("bones/Pip{}{}", value, colored ? "-C" : ""), Place::Centered(kHalfSize, {0, y}));
}

}  // namespace

Image& Art(SceneObject& parent, std::string name, const Place& place) {
  return parent.AddChild("art", place).Add<Image>(Sprite::Named(std::move(name)));
}

Image& Icon(SceneObject& parent, const std::string& icon, Color tint, const Place& place) {
  auto& image = Art(parent, "icons/" + icon, place);
  image.SetColor(tint);
  return image;
}

Image& Avatar(SceneObject& parent, const Place& place) {
  auto& image = Art(parent, "avatars/placeholder", place);
  // A circle only when `place` is square: a width of 80 gives a radius of 40.
  image.SetCornerRadius(place.Size.x / 2);
  return image;
}

SceneObject& Felt(SceneObject& parent) {
  auto& felt = parent.AddChild("felt", Place::Fill()).Add<Glow>(Theme::kFeltCentre, Theme::kFeltEdge).Object();
  felt.Add<BleedToWindow>();
  return felt;
}

SceneObject& PicturedBone(SceneObject& parent, const BonePicture& bone) {
  const Vec2 size = bone.IsSideways ? Vec2(kBoneSize.y, kBoneSize.x) : kBoneSize;
  auto& picture = parent.AddChild("pictured-bone", Place::Centered(size * bone.Scale));
  Art(BoneFrame(picture, bone, kBoneThickness), "bones/BoneEdge", Place::Fill());
  auto& face = BoneFrame(picture, bone, 0);
  Art(face, bone.IsSideways ? "bones/BoneFace-EW" : "bones/BoneFace-NS", Place::Fill());
  Art(face, "bones/BoneDivider", Place::Fill());
  AddPips(face, bone.First, bone.HasColoredPips, kHalfSize.y / 2);
  AddPips(face, bone.Second, bone.HasColoredPips, -kHalfSize.y / 2);
  return picture;
}

}  // namespace pelmar
