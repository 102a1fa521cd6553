#include "platform/device/graphics/damage.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <unordered_map>

namespace pelmar {
namespace {

using Stamps = std::span<const Stamp>;

/// What painting one more rectangle costs beyond its pixels, in pixels: walking the stamps, and clipping each.
constexpr float kCostOfARectangle = 64 * 64;
constexpr std::size_t kMostRectangles = 16;

float Area(const Rect& rect) { return rect.Width * rect.Height; }

void DropSameEnds(Stamps& before, Stamps& after) {
  while (!before.empty() && !after.empty() && before.front() == after.front()) {
    before = before.subspan(1);
    after = after.subspan(1);
  }
  while (!before.empty() && !after.empty() && before.back() == after.back()) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
}

bool IsWorthJoining(const Rect& one, const Rect& other) {
  return Area(one.Union(other)) <= Area(one) + Area(other) + kCostOfARectangle;
}

/// Joins the new rectangle to those that cost less to paint together with it than apart. With too many, it joins the
/// one that it grows least, which may then overlap others: those pixels are painted twice, and come out the same.
void Add(std::vector<Rect>& areas, Rect area) {
  for (std::size_t at = 0; at < areas.size();) {
    if (!IsWorthJoining(areas[at], area)) {
      ++at;
      continue;
    }
    area = area.Union(areas[at]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(at));
    at = 0;
  }
  if (areas.size() < kMostRectangles) return areas.push_back(area);
  const auto growth = [&](const Rect& other) { return Area(other.Union(area)) - Area(other); };
  Rect& nearest = *std::ranges::min_element(areas, {}, growth);
  nearest = nearest.Union(area);
}

/// A turned stamp is turned afresh for every rectangle that it reaches, which costs far more than the pixels between.
void JoinAroundTurnedStamps(std::vector<Rect>& areas, Stamps stamps) {
  for (bool hasJoined = true; hasJoined && areas.size() > 1;) {
    hasJoined = false;
    for (const Stamp& stamp : stamps) {
      if (stamp.Degrees == 0) continue;
      const Rect reach = stamp.Reach();
      const auto [first, last] = std::ranges::partition(areas, [&](const Rect& area) { return !area.Overlaps(reach); });
      if (last - first < 2) continue;
      Rect joined = *first;
      for (auto area = first; area != last; ++area) joined = joined.Union(*area);
      areas.erase(first, last);
      Add(areas, joined);
      hasJoined = true;
    }
  }
}

}  // namespace

std::vector<Rect> Damage(Stamps before, Stamps after) {
  const Stamps painted = after;
  DropSameEnds(before, after);
  // A stamp that both lists hold equally often paints nothing new, as long as such stamps keep their order.
  std::unordered_map<Stamp, int, Stamp::Hash> balance;
  for (const Stamp& stamp : before) --balance[stamp];
  for (const Stamp& stamp : after) ++balance[stamp];
  const auto isKept = [&](const Stamp& stamp) { return balance.at(stamp) == 0; };
  const bool keepsOrder = std::ranges::equal(before | std::views::filter(isKept), after | std::views::filter(isKept));
  std::vector<Rect> areas;
  for (const Stamps stamps : {before, after}) {
    for (const Stamp& stamp : stamps) {
      const Rect reach = stamp.Reach();
      if ((!keepsOrder || !isKept(stamp)) && !reach.IsEmpty()) Add(areas, reach);
    }
  }
  JoinAroundTurnedStamps(areas, painted);
  return areas;
}

}  // namespace pelmar
