#include "scene/hud/scenery/banner_spots.h"

#include <algorithm>
#include <limits>

namespace pelmar {
namespace {

/// Between a banner and the bones beside it.
constexpr float kBannerClearance = 28;

float GapBetween(const Rect& one, const Rect& other) {
  const auto apart = [](float firstMin, float firstMax, float secondMin, float secondMax) {
    return std::max({0.f, secondMin - firstMax, firstMin - secondMax});
  };
  return Length({apart(one.XMin(), one.XMax(), other.XMin(), other.XMax()),
                 apart(one.YMin(), one.YMax(), other.YMin(), other.YMax())});
}

/// How much of those bones a banner there would cover, or come too close to.
float AreaCovered(const std::vector<Rect>& bones, const Rect& banner) {
  const Rect reach = banner.Expanded(kBannerClearance / 2);
  float area = 0;
  for (const Rect& bone : bones) {
    if (const Rect both = bone.Intersection(reach); !both.IsEmpty()) area += both.Width * both.Height;
  }
  return area;
}

/// How far a banner there would stand from the nearest of those bones. Any spot that keeps its distance is as near
/// as the next.
float DistanceFrom(const std::vector<Rect>& bones, const Rect& banner) {
  float nearest = std::numeric_limits<float>::max();
  for (const Rect& bone : bones) nearest = std::min(nearest, GapBetween(banner, bone));
  return std::max(nearest, kBannerClearance);
}

Vec2 KeptInside(const Rect& room, Vec2 centre, Vec2 size) {
  const Vec2 least = room.Min() + size / 2.f, most = room.Max() - size / 2.f;
  return {std::clamp(centre.x, least.x, std::max(least.x, most.x)),
          std::clamp(centre.y, least.y, std::max(least.y, most.y))};
}

/// The spots beside each of those bones, above, below and to either side of it, and then others all over the room.
std::vector<Vec2> SpotsAround(const std::vector<Rect>& bones, const Rect& room, Vec2 size) {
  const Vec2 reach = size / 2.f + kBannerClearance;
  std::vector<Vec2> spots;
  for (const Rect& near : bones) {
    const Vec2 middle = near.Center();
    spots.insert(spots.end(), {Vec2{middle.x, near.YMax() + reach.y}, Vec2{middle.x, near.YMin() - reach.y},
                               Vec2{near.XMax() + reach.x, middle.y}, Vec2{near.XMin() - reach.x, middle.y}});
  }
  const Vec2 step = size / 4.f;
  for (float y = room.YMin(); y <= room.YMax(); y += step.y)
    for (float x = room.XMin(); x <= room.XMax(); x += step.x) spots.emplace_back(x, y);
  return spots;
}

}  // namespace

Vec2 SpotBeside(const std::vector<Rect>& about, const std::vector<Rect>& others, const Rect& whole, Vec2 size) {
  const Rect room = whole.Expanded(-kBannerClearance / 2);
  std::vector<Rect> inSight = about;
  inSight.insert(inSight.end(), others.begin(), others.end());
  Rect all = about.front();
  for (const Rect& bone : about) all = all.Union(bone);
  // Beside them all is as near as beside any one of them.
  std::vector<Rect> near = about;
  near.push_back(all);
  const auto mark = [&](Vec2 centre) {
    const Rect banner = Rect::FromCenterAndSize(centre, size);
    return std::pair(AreaCovered(inSight, banner), DistanceFrom(near, banner));
  };
  std::vector<Rect> around{all};
  around.insert(around.end(), inSight.begin(), inSight.end());
  Vec2 best = KeptInside(room, {all.Center().x, all.YMax() + kBannerClearance + size.y / 2}, size);
  for (const Vec2 spot : SpotsAround(around, room, size)) {
    if (const Vec2 centre = KeptInside(room, spot, size); mark(centre) < mark(best)) best = centre;
  }
  return best;
}

}  // namespace pelmar
