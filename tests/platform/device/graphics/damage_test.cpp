/*
 * Compares two lists of stamps, as painted before and after, and checks which rectangles have to
 * be painted again. Equal stamps cost nothing, even if their index has changed. Changes that lie
 * apart stay apart, and those that touch are joined.
 */
#include "platform/device/graphics/damage.h"

#include <gmock/gmock.h>

namespace pelmar {
namespace {

constexpr Rect kWindow{0, 0, 540, 1170};

Stamp Fill(Rect to, float degrees = 0) {
  return {.To = to, .Tint = {200, 30, 30, 255}, .Degrees = degrees, .Clip = kWindow};
}

// It covers the whole window and is the same in each pair of lists, so any damage it caused would
// swallow the small areas expected below.
const Stamp kFelt = Fill(kWindow);
const Rect kHand{40, 1000, 100, 150};
const Rect kBoard{300, 100, 100, 150};
const Rect kScore{20, 20, 80, 30};

TEST(Damage, KeepsChangesFarApartApart) {
  const std::vector before{kFelt, Fill(kHand), Fill(kScore)};
  // The score moves by one pixel, so its old and new places overlap and become one area 81 wide.
  const std::vector after{kFelt, Fill(kBoard), Fill(kScore.Moved({1, 0}))};
  EXPECT_THAT(Damage(before, after), testing::UnorderedElementsAre(kHand, kBoard, kScore.Union(kScore.Moved({1, 0}))));
  EXPECT_THAT(Damage(after, after), testing::IsEmpty());
}

TEST(Damage, FindsWhatMovedAmongStampsThatOnlyShifted) {
  const std::vector before{kFelt, Fill(kHand), Fill(kBoard), Fill(kScore)};
  // The hand goes from first to last and 300 up. The board and the score slide down one index and
  // must not count as changed.
  const std::vector after{kFelt, Fill(kBoard), Fill(kScore), Fill(kHand.Moved({0, -300}))};
  EXPECT_THAT(Damage(before, after), testing::UnorderedElementsAre(kHand, kHand.Moved({0, -300})));
}

TEST(Damage, RepaintsWhereStampsThatStayedChangedTheirOrder) {
  // The two share a strip 50 wide. No stamp moved, but another one is now on top there.
  const Rect overlapping = kHand.Moved({50, 0});
  const std::vector before{kFelt, Fill(kHand), Fill(overlapping)};
  const std::vector after{kFelt, Fill(overlapping), Fill(kHand)};
  EXPECT_THAT(Damage(before, after), testing::ElementsAre(kHand.Union(overlapping)));
}

TEST(Damage, PaintsATurnedStampInOneRectangle) {
  // Turned by 30 degrees, it reaches about 31 beyond its sides and 15 beyond its top and bottom.
  // Both new stamps lie within that reach at opposite corners, though they only touch the corners
  // of the unturned rectangle.
  const Stamp turned = Fill({200, 500, 100, 150}, 30);
  const std::vector before{kFelt, turned};
  const std::vector after{kFelt, Fill({100, 440, 100, 60}), Fill({300, 650, 100, 60}), turned};
  const auto areas = Damage(before, after);
  EXPECT_EQ(std::ranges::count_if(areas, [&](const Rect& area) { return area.Overlaps(turned.Reach()); }), 1);
}

}  // namespace
}  // namespace pelmar
