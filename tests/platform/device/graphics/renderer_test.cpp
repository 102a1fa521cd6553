/*
 * Draws lists of shapes on an offscreen window of 200 by 200 pixels and checks the pixels. Two
 * kinds of comparison are used: exact spots or areas worked out by hand, and a screen kept over
 * many frames against one that paints the same list from nothing. A kept screen repaints only what
 * changed and may show moving things roughly, so it has to be drawn again with the same list
 * before it is sharp. Draw tells whether anything was painted.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "platform/device/graphics/offscreen.h"
#include "platform/device/graphics/shape_raster.h"
#include "platform/device/graphics/typeface.h"
#include "platform/runtime/console.h"
#include "platform/runtime/random.h"
#include "platform/ui/drawing/draw_list.h"

namespace pelmar {
namespace {

constexpr PixelSize kWindow{200, 200};
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The canvas has its origin in the middle of the window and its y axis points up, while the rows
// of a picture count down from the top.
Rect Centered(float width, float height) { return Rect::FromCenterAndSize({0, 0}, {width, height}); }

/// Red in its top left quarter, and blue elsewhere.
Sprite Flag() {
  Picture picture(40, 80, kBlue);
  for (int y = 0; y < 40; ++y) std::fill_n(&picture.At(0, y), 20, kRed);
  return Sprite::FromPicture(picture);
}

/// The rectangle of the pixels that are not black.
Rect Inked(const Picture& picture) {
  Rect area;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // A pixel covers a square of one unit, so a single inked pixel gives an area of 1 by 1 and
      // not an empty one.
      const auto pixel = Rect::FromMinMax({x, y}, {x + 1, y + 1});
      if (picture.At(x, y) != kBlack) area = area.IsEmpty() ? pixel : area.Union(pixel);
    }
  }
  return area;
}

class RendererTest : public testing::Test {
 protected:
  Picture Paint(const DrawList& list) {
    // A new screen for every call has nothing left from earlier frames, which makes its picture
    // the reference for those that do.
    Offscreen screen(kWindow, _typeface);
    screen.Draw(list);
    return screen.Snapshot();
  }
  Picture Paint(const DrawItem& item) { return Paint(DrawList{.Items = {item}}); }

  Typeface _typeface;
};

TEST_F(RendererTest, TurnsAndMirrorsSpritesAsTheCanvasDoes) {
  // The middle of the red quarter, which spans -20 to 0 across and 0 to 40 up. The opposite spot
  // lies in the blue.
  const Vec2 redSpot{-10, 20};
  for (const float degrees : {0.f, 30.f, 90.f, 180.f, 270.f}) {
    for (const Vec2 scale : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1.5f, -1}}) {
      const auto place = Transform2D::From({10, 20}, degrees, scale);
      const Picture picture = Paint({SpriteShape{Flag()}, Centered(40, 80), place});
      // From canvas to pixels: unturned and at scale 1, the red spot lands at (0, 40) on the
      // canvas, which is pixel (100, 60).
      const auto redAt = [&](Vec2 spot) { return picture.At(100 + std::lround(spot.x), 100 - std::lround(spot.y)).R; };
      EXPECT_GT(redAt(place.Apply(redSpot)), 250) << degrees << " " << scale.x;
      EXPECT_EQ(redAt(place.Apply(-redSpot)), 0) << degrees << " " << scale.x;
    }
  }
}

TEST_F(RendererTest, DrawsBoxesWithSmoothCornersAndNoSeams) {
  const Picture box = Paint({BoxShape{Color::White().WithAlpha(0.5f), 20, Color::Hex(0xFF0000), 3}, Centered(101, 60)});
  // At 101 wide the box would begin and end in the middle of a pixel. Exactly 101 inked columns
  // show that its edges are put on whole pixels.
  EXPECT_EQ(Inked(box).Size(), Vec2(101, 60));
  // Outside the rounded corner, then within the 3 rows of the top border, then on the curve
  // itself, where only a part of the pixel is covered.
  EXPECT_EQ(box.At(52, 72), kBlack);
  EXPECT_EQ(box.At(100, 72), kRed);
  EXPECT_THAT(box.At(61, 71).R, testing::AllOf(testing::Gt(20), testing::Lt(235)));
  // Half of white over black is about 128. A gap or a double layer between the pieces of the box
  // would stand out from it.
  for (int x = 60; x < 140; ++x)
    for (int y = 80; y < 120; ++y) ASSERT_NEAR(box.At(x, y).G, 128, 2) << x << " " << y;
}

TEST_F(RendererTest, ScalesAndClipsOnTheCanvas) {
  const DrawItem item{.What = BoxShape{}, .Bounds = Centered(100, 100), .Clip = Rect{0, 20, 500, 500}};
  // At half a pixel per unit the box covers pixels 75 to 125 both ways. The clip begins at 0
  // across, which is pixel 100, and at 20 up, which is row 90 and above. That leaves 25 by 15.
  EXPECT_EQ(Inked(Paint(DrawList{.PixelsPerUnit = 0.5f, .Items = {item}})), (Rect{100, 75, 25, 15}));
}

TEST_F(RendererTest, DrawsTextAsWideAsItWasMeasuredAndWhereItIsAligned) {
  for (const auto* text : {"HEATH", "ЖЖЖ▷H"}) {
    for (const float spacing : {0.f, 6.f}) {
      const TextStyle style{.Size = 30, .Align = HorizontalAlign::Right, .LetterSpacing = spacing};
      const Rect inked = Inked(Paint({TextShape{text, style}, Centered(180, 100)}));
      EXPECT_NEAR(inked.Width, LayOutText(text, style, 180, _typeface).Size().x, 5) << text;
      // The right edge of the bounds is pixel 190. The ink must end there with letter spacing as
      // well, so no space is added after the last letter.
      EXPECT_NEAR(inked.XMax(), 189, 2) << text;
      EXPECT_NEAR(inked.Center().y, 100, 2) << text;
    }
  }
  EXPECT_NE(Paint({TextShape{"Ж"}}), Paint({TextShape{"Я"}})) << "Both are the box for a missing letter";
}

TEST_F(RendererTest, PaintsAGlowWhereItLiesAndOnlyWithinItsClip) {
  // Half of it off the window's right edge, and cut to a band across the middle.
  const Rect bounds{40, -60, 160, 120};
  const Rect band{-100, -30, 200, 50};
  const GradientShape glow{Color::Hex(0x1B6B6B), Color::Black()};
  const Picture painted = Paint({.What = glow, .Bounds = bounds, .Clip = band});
  const PixelSize size{160, 120};
  // The whole glow is painted by itself, 160 by 120, although the window shows only its left 60
  // columns. The clipped part must match it pixel for pixel, so cutting must not shift or restart
  // the gradient.
  std::vector<std::uint32_t> whole(size.Width * size.Height);
  GradientRasterizer(size, glow.Center, glow.Edge)
      .Paint(whole.data(), size.Width * 4, Rect::FromMinMax({0, 0}, size.AsVec2()));
  // In the window the bounds start at (140, 40), and the band takes rows 80 to 129.
  for (int y = 0; y < kWindow.Height; ++y) {
    for (int x = 0; x < kWindow.Width; ++x) {
      Pixel expected = kBlack;
      if (y >= 80 && y < 130 && x >= 140) {
        const std::uint32_t word = whole[(y - 40) * size.Width + (x - 140)];
        // A word holds red in bits 16 to 23, green in 8 to 15 and blue in the lowest eight.
        expected = {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                    static_cast<std::uint8_t>(word), 255};
      }
      ASSERT_EQ(painted.At(x, y), expected) << x << " " << y;
    }
  }
}

TEST_F(RendererTest, RepaintingOnlyWhatChangedGivesTheSamePixelsOnceSharp) {
  // The fixed seed repeats the same frames in every run, so a failing frame number can be looked
  // at again.
  Random random(1);
  const std::vector<Shape> shapes{SpriteShape{Flag()}, SpriteShape{Sprite::Named("app/pelmar")}, TextShape{"Fives"},
                                  BoxShape{Color::Hex(0x30C080, 0.6f), 9, Color::White(), 2}, BoxShape{}};
  DrawList list{.Items = {{GradientShape{Color::Hex(0x1B6B6B), Color::Black()}, Centered(180, 200)}}};
  Offscreen screen(kWindow, _typeface);
  for (int frame = 0; frame < 120; ++frame) {
    // Counting starts at 1, which keeps the gradient at the bottom of the list as the background.
    const auto anywhere = [&] { return list.Items.begin() + random.Next(1, static_cast<int>(list.Items.size())); };
    // Turns come in steps of 45 degrees from 0 to 225, so both upright and slanted sprites turn
    // up.
    const auto place = Transform2D::From({random.Next(-99, 99), random.Next(-99, 99)}, random.Next(6) * 45.f);
    if (list.Items.size() > 8 || (frame > 4 && random.Next(3) == 0)) list.Items.erase(anywhere());
    if (random.Next(3) > 0) list.Items.insert(anywhere(), {shapes[random.Next(5)], Centered(30, 50), place});
    screen.Draw(list);
    // What turned as it moved is turned smoothly once it stands still.
    if (!screen.IsSharp()) {
      ASSERT_TRUE(screen.Draw(list)) << frame;
    }
    ASSERT_TRUE(screen.IsSharp()) << frame;
    ASSERT_TRUE(screen.Snapshot() == Paint(list)) << frame;
    // The same list once more, now sharp, leaves nothing to paint.
    ASSERT_FALSE(screen.Draw(list));
  }
}

TEST_F(RendererTest, StretchesASpriteWhileItGrowsAndMakesItExactOnceItRests) {
  Offscreen screen(kWindow, _typeface);
  const auto drawAt = [&](float side) {
    return screen.Draw({.Items = {{SpriteShape{Sprite::Named("app/pelmar")}, Centered(side, side)}}});
  };
  drawAt(100);
  // The size of the textures after the first frame, with the sprite made for a side of 100.
  const std::size_t atRest = screen.TextureBytes();
  for (float side = 101; side < 110; ++side) {
    drawAt(side);
    // The texture for 100 is stretched for every new side. A larger one for each step would show
    // up here as more bytes.
    ASSERT_EQ(screen.TextureBytes(), atRest) << side;
  }
  EXPECT_FALSE(screen.IsSharp());
  EXPECT_TRUE(drawAt(109)) << "The same list again, now sharp";
  EXPECT_TRUE(screen.IsSharp());
  EXPECT_TRUE(screen.Snapshot() == Paint({SpriteShape{Sprite::Named("app/pelmar")}, Centered(109, 109)}));
  // Once exact, the same list paints nothing.
  EXPECT_FALSE(drawAt(109));
}

/// How far apart two pictures are on average, in steps of a colour.
double MeanDifference(const Picture& one, const Picture& other) {
  // Both pictures must have the same size, and alpha is left out. If every pixel differs by 3 in
  // red alone, the result is 1.
  double sum = 0;
  for (int y = 0; y < one.Height(); ++y) {
    for (int x = 0; x < one.Width(); ++x) {
      const Pixel a = one.At(x, y);
      const Pixel b = other.At(x, y);
      sum += std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
    }
  }
  return sum / (3.0 * one.Width() * one.Height());
}

TEST_F(RendererTest, PaintsAMovingGroupAsOnePictureAndItsPartsOnceItRests) {
  // Only the address is used: parts with the same pointer belong together from one frame to the
  // next, so it must outlive the lists.
  const int group = 0;
  const auto at = [&](const Transform2D& place) {
    DrawList list{.Items = {{GradientShape{Color::Hex(0x1B6B6B), Color::Black()}, Centered(200, 200)}}};
    const std::vector<DrawItem> parts{
        {SpriteShape{Flag()}, Centered(40, 80)},
        {BoxShape{Color::White().WithAlpha(0.5f), 6}, Centered(30, 30), Transform2D::From({0, 20})},
        {SpriteShape{Sprite::Named("app/pelmar")}, Centered(20, 20), Transform2D::From({0, -20}, 90)}};
    for (DrawItem part : parts) {
      // The part's own transform applies first and the group's after it, so the group moves as one
      // rigid piece.
      part.ToCanvas = place * part.ToCanvas;
      part.Group = &group;
      part.GroupToCanvas = place;
      list.Items.push_back(part);
    }
    return list;
  };
  Offscreen screen(kWindow, _typeface);
  // The screen needs a frame with the group at rest before the first step can count as a movement.
  screen.Draw(at({}));
  for (int step = 1; step <= 6; ++step) {
    // It slides, then grows as well, and then turns as well.
    const float scale = step > 2 ? 1 + 0.03f * step : 1;
    const float degrees = step > 4 ? 8.f * step : 0;
    // Steps 1 and 2 only slide, by fractions of a pixel. Step 3 is the first to grow, to 1.09, and
    // step 5 the first to turn, by 40 degrees.
    const DrawList list = at(Transform2D::From({-30 + 7.3f * step, 10}, degrees, {scale, scale}));
    ASSERT_TRUE(screen.Draw(list)) << step;
    EXPECT_FALSE(screen.IsSharp()) << step;
    const Picture parts = Paint(list);
    // Nothing jumps: the group one pixel off would differ by twice as much. Turned, it is turned roughly.
    EXPECT_LT(MeanDifference(screen.Snapshot(), parts), degrees == 0 ? 0.5 : 2) << step;
    // The same list twice means that the group has stopped. The parts are then painted one by one,
    // and up to two more draws may pass until all are sharp.
    ASSERT_TRUE(screen.Draw(list)) << "The parts, as it has stopped";
    for (int again = 0; again < 2 && !screen.IsSharp(); ++again) screen.Draw(list);
    ASSERT_TRUE(screen.IsSharp()) << step;
    ASSERT_TRUE(screen.Snapshot() == parts) << step;
  }
}

TEST_F(RendererTest, KeepsItsTexturesWithinBudget) {
  Offscreen screen(kWindow, _typeface);
  // Each frame has a gradient of a new size, so textures of earlier frames cannot serve again. The
  // budget is checked after every draw, not only at the end.
  for (int side = 300; side < 400; ++side) {
    screen.Draw({.Items = {{GradientShape{}, Rect::FromMinMax({0, 0}, {side, side})}}});
    ASSERT_LE(screen.TextureBytes(), TextureCache::kBudget);
  }
}

TEST_F(RendererTest, SkipsWhatCannotBeDrawnAndNamesAMissingDrawingOnce) {
  ConsoleRecorder console;
  const SpriteShape missing{Sprite::Named("no/such")};
  // The missing sprite appears at two sizes but is reported once, so the report goes by name. The
  // others are a shape without a sprite, a width that is not a number, and a text squeezed to no
  // width. They are skipped silently.
  const DrawList list{.Items = {{missing, Centered(10, 10)},
                                {missing, Centered(20, 20)},
                                {SpriteShape{}, Centered(20, 20)},
                                {BoxShape{}, Centered(NAN, 10)},
                                {TextShape{"flat"}, Centered(90, 90), Transform2D::From({0, 0}, 0, {0, 1})}}};
  EXPECT_TRUE(Inked(Paint(list)).IsEmpty());
  EXPECT_THAT(console.Take(), testing::ElementsAre(ConsoleLine{true, "The drawing \"no/such\" cannot be read"}));
}

}  // namespace
}  // namespace pelmar
