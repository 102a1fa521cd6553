#include "platform/device/graphics/typeface.h"

#include <gtest/gtest.h>

namespace pelmar {
namespace {

TEST(Typeface, WarmsUpOnASecondThreadAndThenMeasuresAndWritesAsBefore) {
  Typeface cold;
  const TextLayout layout = LayOutText("Pelmar! Fives, Draw & Block", {}, 400, cold);
  const Picture written = cold.Rasterize(layout, 1);
  Typeface warmed;
  warmed.WarmUp();
  { Typeface().WarmUp(); }  // Ends while it warms up, beside two others that use the same font library.
  EXPECT_EQ(warmed.WidthInEms("Pelmar! Fives"), cold.WidthInEms("Pelmar! Fives"));
  EXPECT_EQ(warmed.Rasterize(layout, 1), written);
  warmed.WarmUp();
  EXPECT_EQ(warmed.Rasterize(LayOutText("Pelmar! Fives, Draw & Block", {}, 400, warmed), 1), written);
}

}  // namespace
}  // namespace pelmar
