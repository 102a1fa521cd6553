/*
 * Lays out small trees with a StackLayout, steps the stage so that the layout runs, and compares
 * the world bounds with rects worked out by hand; y grows upwards.
 */
#include "platform/ui/layout/stack_layout.h"

#include "platform/ui/layout/text_fitter.h"
#include "platform/ui/visuals/label.h"
#include "support/test_stage.h"

namespace pelmar {
namespace {

TEST(StackLayout, AColumnGrowsWithItsWrappedTextAndSkipsWhatIsNotShown) {
  TestStage stage;
  SceneObject& column = stage.Root().AddChild("", {.Size = {120, 0}, .Pivot = Anchor::kTopLeft});
  column.Add<StackLayout>(
      Stacking{.Spacing = 5, .Padding = Insets::All(10), .StretchesAcross = true, .FitsContent = true});
  SceneObject& text = column.AddChild("");
  const TextStyle style{.Size = 20, .Overflow = TextOverflow::Wrap, .LineSpacing = 1};
  text.Add<TextFitter>(text.Add<Label>("eight of eight of", style), Axis::Vertical);
  // Neither the inactive child, 999 high, nor the Unstacked one may take room or spacing.
  column.AddChild("", Place::Centered({0, 999})).SetActive(false);
  column.AddChild("", Place::Fill()).Add<Unstacked>();
  SceneObject& last = column.AddChild("", Place::Centered({0, 30}));
  stage.StepFrames();

  // The column is 120 wide less 10 on both sides, so the text gets 100 and wraps to two lines of
  // 20.
  EXPECT_EQ(text.WorldBounds(), (Rect{10, -50, 100, 40}));
  EXPECT_EQ(last.WorldBounds(), (Rect{10, -85, 100, 30}));
  // 10 + 40 + 5 + 30 + 10.
  EXPECT_EQ(column.Size().y, 95);
}

TEST(StackLayout, ARowGathersOrSharesItsWidth) {
  // Two 40s and a gap of 20 make 100, centred from -50, so the second starts at 10. Sharing gives
  // both (200 - 20) / 2 = 90.
  const std::pair<Stacking, Rect> cases[] = {
      {{.Direction = Axis::Horizontal, .Spacing = 20}, {10, -10, 40, 20}},
      {{.Direction = Axis::Horizontal, .Spacing = 20, .Align = Anchor::kTopLeft}, {-40, 30, 40, 20}},
      {{.Direction = Axis::Horizontal, .Spacing = 20, .SharesEqually = true}, {10, -10, 90, 20}}};
  for (const auto& [stacking, expected] : cases) {
    TestStage stage;
    SceneObject& row = stage.Root().AddChild("", Place::Centered({200, 100}));
    row.Add<StackLayout>(stacking);
    row.AddChild("", Place::Centered({40, 20}));
    SceneObject& second = row.AddChild("", Place::Centered({40, 20}));
    stage.StepFrames();
    EXPECT_EQ(second.WorldBounds(), expected);
  }
}

}  // namespace
}  // namespace pelmar
