#include <gmock/gmock.h>

#include "platform/ui/drawing/picture.h"
#include "platform/ui/drawing/text_layout.h"
#include "platform/ui/drawing/utf8.h"

namespace pelmar {
namespace {

using testing::ElementsAreArray;

// Makes a line as many ems wide as it has code points. At size 10 and a width of 60, six
// characters fit.
struct OneEmEach : ITextMeasurer {
  float WidthInEms(std::string_view line) override { return static_cast<float>(DecodeUtf8(line).size()); }
};

TextLayout SetInSixEms(std::string_view text, TextOverflow overflow) {
  OneEmEach measurer;
  return LayOutText(text, {.Size = 10, .Overflow = overflow}, 60, measurer);
}

TEST(TextLayout, FitsEachLineAsTheStyleSays) {
  struct Case {
    std::string Text;
    TextOverflow Overflow;
    std::vector<std::string> Lines;
  };
  using enum TextOverflow;
  // The ellipsis takes one of the six places, and a space before it is dropped: "Анна…". Wrapping
  // drops the spaces at a break and splits a word that is longer than a line.
  for (const auto& [text, overflow, expected] : {
           Case{"double six\n\nend", Spill, {"double six", "", "end"}},
           Case{"double", Ellipsis, {"double"}},
           Case{"Анна Мария", Ellipsis, {"Анна…"}},
           Case{std::string(100'000, 'x'), Ellipsis, {"xxxxx…"}},
           Case{"double six  or a five", Wrap, {"double", "six", "or a", "five"}},
           Case{"boneyards\n\nwin", Wrap, {"boneya", "rds", "", "win"}},
       }) {
    std::vector<std::string> lines;
    for (const auto& line : SetInSixEms(text, overflow).Lines) lines.push_back(line.Text);
    EXPECT_THAT(lines, ElementsAreArray(expected));
  }
  // Twelve characters at size 5 fill exactly 60; text that already fits is not enlarged.
  EXPECT_EQ(SetInSixEms("twelve chars", Shrink).Style.Size, 5);
  EXPECT_EQ(SetInSixEms("six", Shrink).Style.Size, 10);
  // Six to a line would need 16,667 lines, so this expects the layout to stop early.
  EXPECT_LT(SetInSixEms(std::string(100'000, 'x'), Wrap).Lines.size(), 2000);
}

TEST(Utf8, KeepsSoundTextAndReplacesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("aé▷😀"), U"aé▷😀");
  EXPECT_EQ(EncodeUtf8(U"aé▷😀"), "aé▷😀");
  // In turn: a stray continuation byte, a cut-off sequence, a byte UTF-8 never uses, an overlong
  // form, a surrogate, and a value above U+10FFFF.
  for (const auto* broken : {"\x80", "\xC3", "\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
    EXPECT_THAT(DecodeUtf8(broken), testing::Each(U'\uFFFD'));
}

TEST(Transform2D, ComposesInvertsAndTellsItsAngle) {
  // The right-hand transform applies first: (0, 1) turns to (0, -1) and moves to (10, -1).
  // Doubled, turned by 90 and moved by 100, it ends at (102, 20).
  const auto bone = Transform2D::From({100, 0}, 90, {2, 2}) * Transform2D::From({10, 0}, 180);
  EXPECT_EQ(bone.Apply(Vec2{0, 1}), Vec2(102, 20));
  EXPECT_EQ(bone.Inverse().Apply(Vec2{102, 20}), Vec2(0, 1));
  EXPECT_EQ(bone.Apply(Rect{-1, -2, 2, 4}), (Rect{96, 18, 8, 4}));
  EXPECT_FLOAT_EQ(bone.Degrees(), 270);
  // A zero scale cannot be undone; the inverse maps to the origin instead of dividing by zero.
  EXPECT_EQ(Transform2D::From({5, 5}, 0, {0, 1}).Inverse().Apply(Vec2{1, 1}), Vec2(0, 0));
}

TEST(Picture, ShrinksByAveragingAndIgnoresTheColourOfClearPixels) {
  Picture picture(2, 2);
  picture.At(1, 0) = {200, 100, 0, 255};
  // Alpha averages to 255 / 4, rounded to 64, while the three clear pixels leave the colour
  // undimmed.
  EXPECT_EQ(picture.Resized(1, 1).At(0, 0), (Pixel{200, 100, 0, 64}));
  EXPECT_EQ(picture.Resized(8, 4).At(7, 0), (Pixel{200, 100, 0, 255}));
  EXPECT_EQ(picture.Resized(8, 4).At(0, 3).A, 0);
}

}  // namespace
}  // namespace pelmar
