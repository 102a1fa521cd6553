/*
 * Turns the driver's JSON into bones, labels and boxes, and works out from the boxes which halves
 * of bones touch. Joins compares the squares that Halves cuts from each bone, with tolerances that
 * grow with the bone, so window size does not matter.
 */
#include "player/screen.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace pelmar {
namespace {

/// In widths of a bone: how far apart two edges may be and still touch, and how much of them must lie together.
constexpr float kWidestGap = 0.05f;
constexpr float kShortestJoint = 0.3f;

Rect BoxFrom(const Json& box) { return {box.at(0), box.at(1), box.at(2), box.at(3)}; }

SeenBone BoneFrom(const Json& bone) {
  // The values follow the order of SeenBone's fields; two swapped flags would still compile.
  return {bone.at("key"),     bone.at("place"),   BoxFrom(bone.at("box")), bone.at("angle"),
          bone.at("face_up"), bone.at("visible"), bone.at("touchable")};
}

bool ShareAnEdge(const Rect& first, const Rect& second) {
  // With halves 40 wide, the first grows by 2 and the joint must be longer than 12. Neighbours
  // side by side share a strip 40 long and pass; two that meet only at a corner share a few pixels
  // and fail.
  const Rect joint = first.Expanded(first.Width * kWidestGap).Intersection(second);
  return std::max(joint.Width, joint.Height) > first.Width * kShortestJoint;
}

}  // namespace

std::vector<SeenBone::Half> SeenBone::Halves() const {
  // The shorter side is the bone's width whether it stands or lies.
  const float width = std::min(Box.Width, Box.Height);
  const Vec2 toTop = Transform2D::From({0, 0}, -Angle).ApplyToOffset({0, -width / 2});
  return {{Top(), Rect::FromCenterAndSize(Box.Center() + toTop, Vec2{width})},
          {Bottom(), Rect::FromCenterAndSize(Box.Center() - toTop, Vec2{width})}};
}

bool SeenBone::Joins(const SeenBone& other, int pips) const {
  for (const Half& mine : Halves())
    for (const Half& theirs : other.Halves())
      if (mine.Pips == pips && theirs.Pips == pips && ShareAnEdge(mine.Box, theirs.Box)) return true;
  return false;
}

Screen Screen::FromJson(const Json& answer) {
  Screen screen;
  for (const Json& bone : answer.at("bones")) screen.Bones.push_back(BoneFrom(bone));
  for (const auto& label : answer.at("labels").items()) screen.Labels[label.key()] = label.value();
  for (const auto& control : answer.at("controls").items()) screen.Controls[control.key()] = BoxFrom(control.value());
  return screen;
}

std::string Screen::Label(const std::string& name) const { return Labels.contains(name) ? Labels.at(name) : ""; }

const SeenBone& Screen::Bone(const std::string& key) const {
  const auto bone = std::ranges::find(Bones, key, &SeenBone::Key);
  if (bone == Bones.end()) throw Error("The screen has no bone " + key);
  // The reference points into Bones, so it lasts only as long as this screen.
  return *bone;
}

std::vector<SeenBone> Screen::BonesIn(const std::string& place) const {
  std::vector<SeenBone> bones;
  std::ranges::copy_if(Bones, std::back_inserter(bones), [&](const SeenBone& bone) { return bone.Place == place; });
  return bones;
}

}  // namespace pelmar
