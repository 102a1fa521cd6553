/*
 * One typeface warmed up on another thread is held against one used cold on the test's own thread,
 * and both must give the same width and the same rasterized picture for the same text.
 */
#include "platform/device/graphics/typeface.h"

#include <future>

#include <gtest/gtest.h>

namespace pelmar {
namespace {

TEST(Typeface, WarmsUpOnASecondThreadAndThenMeasuresAndWritesAsBefore) {
  const auto warm = [] {
    auto typeface = std::make_unique<Typeface>();
    typeface->WarmUp();
    return typeface;
  };
  auto warming = std::async(std::launch::async, warm);
  // This typeface also dies on its own thread, so fonts may be closing just while `cold` opens or
  // uses its own.
  auto leaving = std::async(std::launch::async, [&] { warm().reset(); });  // Opens and closes fonts meanwhile.
  Typeface cold;
  const TextLayout layout = LayOutText("Pelmar! Fives, Draw & Block", {}, 400, cold);
  const Picture written = cold.Rasterize(layout, 1);
  const std::unique_ptr<Typeface> warmed = warming.get();
  leaving.get();
  EXPECT_EQ(warmed->WidthInEms("Pelmar! Fives"), cold.WidthInEms("Pelmar! Fives"));
  EXPECT_EQ(warmed->Rasterize(LayOutText("Pelmar! Fives, Draw & Block", {}, 400, *warmed), 1), written);
}

}  // namespace
}  // namespace pelmar
