/*
 * Plays taps, drags and keys against the ready-made controls on a TestStage. Input goes in at
 * stage coordinates with the origin in the centre, reaches the control under it, and comes back as
 * a value, a text or a position. Controls that report changes have them collected in a vector,
 * which also shows which changes were silent.
 */
#include <gmock/gmock.h>

#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/text_input.h"
#include "platform/ui/controls/toggle_group.h"
#include "platform/ui/visuals/label.h"
#include "support/test_stage.h"

namespace pelmar {
namespace {

using testing::ElementsAre;

class ControlsTest : public testing::Test {
 protected:
  SceneObject& Box(const std::string& name, float y = 0) {
    return stage.Root().AddChild(name, Place::Centered({400, 400}, {0, y}));
  }

  TestStage stage;
};

TEST_F(ControlsTest, AToggleTurnsOverUnlessItIsTheChosenOneOfAGroup) {
  // The second box lies 500 away, so the two 400-high boxes do not overlap.
  auto &first = Box("first").Add<Toggle>(), &second = Box("second", 500).Add<Toggle>();
  std::vector<bool> heard;
  first.Keep(first.ValueChanged.Subscribe([&](bool isOn) { heard.push_back(isOn); }));
  stage.TapControl("first");
  stage.TapControl("first");

  auto& group = Box("").Add<ToggleGroup>();
  group.Register(first);
  group.Register(second);
  stage.TapControl("first");
  stage.TapControl("first");
  stage.TapControl("second");
  // Adds nothing to what was heard, yet the group still turns the second toggle off.
  first.SetOnWithoutNotify(true);
  EXPECT_THAT(heard, ElementsAre(true, false, true, false));
  EXPECT_FALSE(second.IsOn());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsTrack) {
  // The results fit a track from -100 to 100, inset by 100 at both ends of the 400-wide box: x =
  // 50 gives 150 / 200 = 0.75. Positions beyond the ends stop at 1 and 0.
  auto& slider = Box("").Add<Slider>(100.f);
  std::vector<float> heard;
  slider.Keep(slider.ValueChanged.Subscribe([&](float value) { heard.push_back(value); }));
  slider.SetValueWithoutNotify(0.1f);
  stage.Drag({50, 0}, {500, 0});
  stage.Tap({-150, 0});
  EXPECT_THAT(heard, ElementsAre(0.75f, 1, 0));
}

TEST_F(ControlsTest, AFieldTakesTextOnlyWhileItHasTheKeyboard) {
  SceneObject& box = Box("name");
  auto& field = box.Add<TextInput>(box.Add<Label>());
  stage.Input().TypeText("early");
  stage.TapControl("name");
  // The line break is dropped, and Backspace must remove the whole ë, which is two bytes in UTF-8.
  stage.Input().TypeText("Zo\në");
  stage.Input().PressKey(EditKey::Backspace);
  stage.Input().TypeText("e");
  // Taps outside the field, which takes the keyboard away, so the next text is ignored.
  stage.Tap({0, 900});
  stage.Input().TypeText("late");
  stage.StepFrames();
  EXPECT_EQ(field.Text(), "Zoe");
}

TEST_F(ControlsTest, AScrollViewCoastsToTheEndOfItsContentAndRests) {
  SceneObject& frame = Box("");
  SceneObject& content = frame.AddChild("", Place::Pinned(Anchor::kTop, {0, 0}, {600, 1000}));
  frame.Add<ScrollView>(content);
  // The sideways 50 has no effect, as this view scrolls only vertically. On release the content
  // has followed the pointer by at least 100; coasting then takes it to its limit, 1000 - 400 =
  // 600.
  stage.Drag({0, 0}, {50, 100});
  const Vec2 released = content.AnchoredPosition();
  EXPECT_TRUE(released.x == 0 && released.y >= 100 && released.y < 200);

  stage.Advance(2s);
  EXPECT_NEAR(content.AnchoredPosition().y, 600, 0.1f);
  EXPECT_EQ(stage.Loop().IdleTime(), FrameLoop::kLongestFrame);
}

TEST_F(ControlsTest, ContentThatShrinksIsBroughtBackIntoItsFrame) {
  SceneObject& frame = Box("");
  SceneObject& content = frame.AddChild("", Place::Centered({1000, 600}));
  frame.Add<ScrollView>(content, /*horizontal=*/true, /*vertical=*/true);
  // The furthest allowed corner: (1000 - 400) / 2 = 300 across and (600 - 400) / 2 = 100 down. At
  // half size the content is 500 by 300, which leaves 50 across and, being shorter than the frame,
  // 0 down.
  content.SetAnchoredPosition({300, -100});
  stage.StepFrames();
  EXPECT_EQ(content.AnchoredPosition(), Vec2(300, -100));
  content.SetScale(0.5f);
  stage.StepFrames();
  EXPECT_EQ(content.AnchoredPosition(), Vec2(50, 0));
}

}  // namespace
}  // namespace pelmar
