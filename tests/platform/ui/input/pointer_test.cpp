/*
 * Follows pointer input from the stage to the areas under it: taps, drags, hovers, several
 * pointers, lost pointers and covered areas. A Feeler on a 400 by 400 pad writes down the calls it
 * gets, and each test sends phases through TestStage and compares that record. Because phases
 * build on each other, the order of the calls within a test matters, and the record is emptied
 * between steps.
 */
#include <gmock/gmock.h>

#include "platform/ui/controls/button.h"
#include "support/test_stage.h"

namespace pelmar {
namespace {

using enum PointerPhase;

/// Writes down what reaches it.
class Feeler : public TouchArea {
 public:
  using TouchArea::TouchArea;

  // Empties the record as it returns it, so the next check sees just what happened since.
  std::string Take() { return std::exchange(_felt, {}); }
  std::string TakeHovers() { return std::exchange(_hovers, {}); }

  void OnPointerDown(const PointerEvent&) override { _felt += "down "; }
  void OnPointerUp(const PointerEvent&) override { _felt += "up "; }
  void OnTap(const PointerEvent&) override { _felt += "tap "; }
  void OnBeginDrag(const PointerEvent&) override { _felt += "begin "; }
  // The movement is cut to a whole number, which keeps the expected texts free of decimals.
  void OnDrag(const PointerEvent& event) override { _felt += std::to_string(static_cast<int>(event.Delta.x)) + " "; }
  // Tells a drag that was taken away from one that ended in the usual way.
  void OnEndDrag(const PointerEvent& event) override { _felt += event.IsCancelled ? "lost " : "end "; }
  void OnHover(bool isOver) override { _hovers += isOver ? "over " : "off "; }

 private:
  std::string _felt;
  std::string _hovers;
};

class PointerTest : public testing::Test {
 protected:
  TestStage stage;
  SceneObject& pad = stage.Root().AddChild("", Place::Centered({400, 400}));
  Feeler& feeler = pad.Add<Feeler>(Gestures::TapsAndDrags);
};

TEST_F(PointerTest, APressIsATapOrADragButNeverBoth) {
  // The pad reaches from -200 to 200. A move of 9 still counts as a tap and 11 as a drag, which
  // then goes on outside the pad. From 197 to 203 is too short for a drag but ends off the pad, so
  // it is neither. A press that begins outside is not felt.
  const struct {
    Vec2 From, To;
    std::string Felt;
  } cases[] = {{{0, 0}, {9, 0}, "down up tap "},
               {{0, 0}, {11, 0}, "down begin 11 0 end up "},
               {{0, 0}, {500, 0}, "down begin 500 0 end up "},
               {{197, 0}, {203, 0}, "down up "},
               {{300, 0}, {0, 0}, ""}};
  for (const auto& [from, to, felt] : cases) {
    stage.Drag(from, to);
    EXPECT_EQ(feeler.Take(), felt);
  }
}

TEST_F(PointerTest, AnAreaThatSlidesAwayUnderARestingPointerIsTappedUnlessItIsCovered) {
  // The uncovered case has to come first, because the covering area stays on the stage.
  for (const bool isCovered : {false, true}) {
    pad.SetAnchoredPosition({0, 0});
    stage.Point(Down, {0, 0});
    // The pointer has not moved but the pad is now away from it; the tap still counts, as it was
    // the area that left.
    pad.SetAnchoredPosition({0, 500});
    if (isCovered) stage.Root().AddChild("", Place::Centered({2000, 2000})).Add<TouchArea>();
    stage.Point(Up, {0, 0});
    EXPECT_EQ(feeler.Take(), isCovered ? "down up " : "down up tap ");
  }
}

TEST_F(PointerTest, AMouseThatRestsHoversOverWhatIsUnderItNowAndNothingWhileItPresses) {
  stage.Point(Move, {0, 0});
  EXPECT_EQ(feeler.TakeHovers(), "over ");
  // Built in the middle of a frame, as the first screen is, it is found in time for that frame's drawing.
  SceneObject* card = nullptr;
  const Subscription coming = FrameLoop::Current().On(FramePhase::Update, [&] {
    // Update runs each frame, so this makes the card once.
    if (card) return;
    card = &stage.Root().AddChild("", Place::Centered({100, 100}));
    card->Add<TouchArea>();
  });
  stage.StepFrames();
  EXPECT_EQ(feeler.TakeHovers(), "off ") << "a card that comes over the area under a still mouse takes the hover";
  card->Destroy();
  stage.StepFrames(2);
  EXPECT_EQ(feeler.TakeHovers(), "over ");
  stage.Point(Down, {0, 0});
  // Leaves the pad while pressed, so the hover ends at the release and not here.
  stage.Point(Move, {300, 0});
  stage.Point(Up, {300, 0});
  EXPECT_EQ(feeler.TakeHovers(), "off ") << "what is pressed stays hovered until it is let go";
  stage.Point(Move, {0, 0});
  EXPECT_EQ(feeler.TakeHovers(), "over ");
  stage.Input().CancelPointers();
  stage.StepFrames();
  EXPECT_EQ(feeler.TakeHovers(), "off ");
  // Moves the pad under the last known position, which would bring the hover back if the pointer
  // still counted as present.
  pad.SetAnchoredPosition({0, 10});
  stage.StepFrames(2);
  EXPECT_EQ(feeler.TakeHovers(), "") << "a mouse that has left the window hovers over nothing";
}

TEST_F(PointerTest, ASecondPointerCountsOnlyWithMultiTouch) {
  // With multi-touch each pointer has its own press and tap; without it the second leaves no
  // trace, and the first still completes its tap.
  for (const bool multiTouch : {false, true}) {
    stage.Input().SetMultiTouchEnabled(multiTouch);
    stage.Point(Down, {0, 0}, 1);
    stage.Point(Down, {50, 0}, 2);
    stage.Point(Up, {50, 0}, 2);
    stage.Point(Up, {0, 0}, 1);
    EXPECT_EQ(feeler.Take(), multiTouch ? "down down up tap up tap " : "down up tap ");
  }
}

TEST_F(PointerTest, ADragEndsWhenThePointerIsLostOrItsAreaGoes) {
  // Losing the focus, or a second press without a release between, cancels the drag, while
  // disabling the area ends it normally. That case stands last because the area stays disabled
  // afterwards.
  const std::pair<std::function<void()>, std::string> cases[] = {{[&] { stage.SetAppFocused(false); }, "lost up "},
                                                                 {[&] {
                                                                    stage.Point(Down, {300, 0});
                                                                  },
                                                                  "lost up "},
                                                                 {[&] { feeler.SetEnabled(false); }, "end up "}};
  for (const auto& [interrupt, felt] : cases) {
    stage.Point(Down, {0, 0});
    stage.Point(Move, {20, 0});
    // Discards the press and the start of the drag, leaving just what the interruption causes. The
    // release that follows must add nothing.
    feeler.Take();
    interrupt();
    stage.Point(Up, {40, 0});
    EXPECT_EQ(feeler.Take(), felt);
  }

  feeler.SetEnabled(true);
  stage.Point(Down, {0, 0});
  // Destroys the feeler with its pad, so the reference must not be used from here on; the test
  // looks for reported errors instead.
  pad.Destroy();
  stage.Point(Move, {20, 0});
  stage.Point(Up, {40, 0});
  EXPECT_THAT(stage.TakeErrors(), testing::IsEmpty());
}

TEST_F(PointerTest, AButtonKeepsItsTapsAndPassesDragsUpTheTree) {
  int clicks = 0;
  Button& button = pad.AddChild("ok", Place::Centered({200, 200})).Add<Button>().OnClick([&] { ++clicks; });
  stage.TapControl("ok");
  // The pad feels the press and release through the button, but the tap stays with the button.
  EXPECT_EQ(feeler.Take(), "down up ");

  stage.Point(Down, {0, 0});
  EXPECT_TRUE(button.IsPressed());
  // Once the movement becomes a drag it belongs to the pad: the button lets go, and the release
  // does not click it.
  stage.Point(Move, {20, 0});
  EXPECT_FALSE(button.IsPressed());
  stage.Point(Up, {20, 0});
  EXPECT_EQ(feeler.Take(), "down begin 20 0 end up ");
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AShieldStopsTouchesOverItsTurnedRectangle) {
  SceneObject& shield = stage.Root().AddChild("", Place::Centered({100, 300}));
  shield.Add<TouchArea>();
  shield.SetRotation(45);
  // Both points lie about 113 from the centre. This one is along the shield's long axis, which
  // reaches 150; the other is across it, where the shield ends at 50. An upright bounding box
  // would wrongly stop both.
  stage.Tap({-80, 80});
  EXPECT_EQ(feeler.Take(), "");
  stage.Tap({80, 80});
  EXPECT_EQ(feeler.Take(), "down up tap ");
}

}  // namespace
}  // namespace pelmar
