/*
 * Builds widgets on a test stage and checks them as a player meets them: the text that can be
 * read, the controls that can be tapped and the list of items drawn. Tests with a scene make it
 * through Build, send pointer or wheel input, and then compose a drawing or step some frames
 * before they look. Time passes in explicit steps of the stage, so counts and animations give the
 * same result on each run.
 */
#include <gmock/gmock.h>

#include "scene/widgets/aspect_ratio_layout.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/choices.h"
#include "scene/widgets/fields.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/numbered_badge.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/tally_animator.h"
#include "scene/widgets/text.h"
#include "scene/widgets/ui_sprite_animation_orvik.h"
#include "support/test_stage.h"

namespace pelmar {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
 protected:
  void Build(const SceneObject::Builder& build) { stage.AddScene("scene", build); }

  // The animator sits on the label's own object, so reading "score" from the stage gives the text
  // it is counting.
  TallyAnimator& Tally() {
    auto& label = Text(stage.Root(), "score", "");
    return label.Object().Add<TallyAnimator>(label);
  }

  TestStage stage;
};

TEST_F(Widgets, ATallyCountsUpAtAnyFrameRateAndNeverPastItsTotal) {
  struct Case {
    TimeSpan Frame;
    std::vector<std::string> Shown;
  };
  auto& tally = Tally();
  // At 4 ms and 17 ms the tally gains one per frame: 5, 6, 7, 8. At 50 ms it jumps from 4 to 8,
  // and since another 4 would make 12, it stops at its total of 10.
  for (const auto& [frame, expected] :
       {Case{4ms, {"5", "6", "7", "8"}}, Case{17ms, {"5", "6", "7", "8"}}, Case{50ms, {"8", "10", "10", "10"}}}) {
    // The first number appears at once with Play and depends on the length of the frame before it,
    // so one frame of the tested length has to run first.
    stage.Loop().Step(frame);
    tally.Set(4);
    tally.Play(10);
    for (const auto& shown : expected) {
      EXPECT_EQ(stage.Read("score"), shown) << ToSeconds(frame);
      stage.Loop().Step(frame);
    }
    // In the two faster cases the count is still under way here, so this proves that a forced stop
    // lands on the total and not on the number last shown.
    tally.ForceStopAnimation();
    EXPECT_EQ(stage.Read("score"), "10");
  }
}

TEST_F(Widgets, DuringACountSetMovesTheTargetAndPlayIsIgnored) {
  auto& tally = Tally();
  tally.Play(10);
  // While the count runs, 7 replaces the target of 10 and leaves the shown number alone, hence the
  // 1 below. The later 30 has no effect, and the count ends at 7.
  tally.Set(7);
  tally.Play(30);
  EXPECT_EQ(stage.Read("score"), "1");
  stage.Advance(1s);
  EXPECT_EQ(stage.Read("score"), "7");
}

TEST_F(Widgets, ABadgeShowsOnlyAPositiveCount) {
  auto& badge = BuildNumberedBadge(stage.Root().AddChild("owner"), "badge");
  // The 0 stands between two positive numbers, so the badge has to come back after it was hidden.
  for (const auto& [number, shown] : {std::pair{3, "3"}, {12, "12"}, {0, "(hidden)"}, {1, "1"}, {-2, "(hidden)"}}) {
    badge.SetNumber(number);
    stage.Advance(1s);
    EXPECT_EQ(stage.Read("badge"), shown);
  }
}

TEST_F(Widgets, AToggleRowReportsTapsButNotSilentChoices) {
  ToggleGroupController* row = nullptr;
  Build([&](SceneObject& scene) { row = &ToggleRow(scene, "size", {"S", "M", "L"}); });
  std::vector<int> reported;
  const auto listening = row->OnValueChanged.Subscribe([&](int id) { reported.push_back(id); });
  // Gives one character per toggle in row order, x for on, so that a single comparison also
  // catches two toggles being on together.
  const auto pattern = [&] {
    std::string on;
    for (const Toggle* toggle : row->Object().FindAll<Toggle>()) on += toggle->IsOn() ? 'x' : '-';
    return on;
  };

  // With three toggles, 4 and -1 are ignored and the earlier choice stays, but 3, one past the
  // last index, turns them all off.
  for (const auto& [value, expected] : {std::pair{2, "--x"}, {4, "--x"}, {-1, "--x"}, {3, "---"}, {0, "x--"}}) {
    row->SetValueWithoutNotify(value);
    EXPECT_EQ(pattern(), expected) << value;
  }
  stage.TapControl("size-1");
  // Tapping the chosen toggle again neither turns it off nor reports it, so the list holds a
  // single 1. The silent choices above are missing from it too.
  stage.TapControl("size-1");
  EXPECT_EQ(pattern(), "-x-");
  EXPECT_THAT(reported, ElementsAre(1));
}

TEST_F(Widgets, AModalShieldsTheScreenAndTakesNoSecondTapWhileItCloses) {
  // The animator is made before the scene, because both the button's handler and the modal refer
  // to it.
  auto& animator = stage.Root().Add<Animator>();
  Build([&](SceneObject& scene) {
    QuietButton(scene, "behind", "Behind", Place::Centered({300, 140}, {0, 900}));
    auto& card = ModalCard(scene, "Sure?");
    PrimaryButton(card, "yes", "Yes").OnClick([&] { animator.SetBool("Open", false); });
    OpenModalWith(animator, "Open", card);
  });
  EXPECT_FALSE(stage.CanTap("yes"));

  animator.SetBool("Open", true);
  stage.Advance(1s);
  EXPECT_FALSE(stage.CanTap("behind"));

  stage.TapControl("yes");
  // No time is advanced after the tap: the card has to stop taking taps, and free the screen
  // behind it, as soon as it begins to close.
  EXPECT_FALSE(stage.CanTap("yes"));
  EXPECT_TRUE(stage.CanTap("behind"));
}

TEST_F(Widgets, AButtonAnswersInTheFrameOfThePress) {
  Build([](SceneObject& scene) { PrimaryButton(scene, "go", "Go"); });
  // The pointer rests on the button before the first drawing is taken. That drawing therefore has
  // the hover look already, and the one after the release can be compared with it.
  stage.Point(PointerPhase::Move, {0, 0});
  stage.Compose();
  const DrawList beforeThePress = stage.Drawing();

  stage.Point(PointerPhase::Down, {0, 0});
  // No StepFrames call comes between press and drawing, so a look that needed a later frame would
  // fail here.
  EXPECT_TRUE(stage.Compose());
  stage.Point(PointerPhase::Up, {0, 0});
  stage.Compose();
  EXPECT_TRUE(stage.Drawing() == beforeThePress);
}

TEST_F(Widgets, EveryButtonLooksReadyUnderTheMouseAndPressedWhenPressed) {
  const std::pair<std::string, std::function<void(SceneObject&)>> kinds[] = {
      {"primary", [](SceneObject& at) { PrimaryButton(at, "it", "Go"); }},
      {"quiet", [](SceneObject& at) { QuietButton(at, "it", "Rules"); }},
      {"link", [](SceneObject& at) { LinkButton(at, "it", "Privacy"); }},
      {"icon", [](SceneObject& at) { IconButton(at, "it", "close"); }},
      {"round", [](SceneObject& at) { RoundButton(at, "it", "chat"); }},
      {"tile", [](SceneObject& at) { TileButton(at, "it", "Fives", "Score on every multiple of five"); }},
      {"chip", [](SceneObject& at) { ChoiceChip(at, "it", "150"); }},
      {"card", [](SceneObject& at) { ChoiceCard(at, "it", "Hard"); }}};
  const Vec2 over{0, 0}, away{0, 1000};
  for (const auto& [kind, build] : kinds) {
    // The pointer leaves the middle before the next button is built there, or the drawing at rest
    // would already show it hovered.
    stage.Point(PointerPhase::Move, away);
    auto& scene = stage.AddScene(kind, build);
    stage.Compose();
    const DrawList atRest = stage.Drawing();

    stage.Point(PointerPhase::Move, over);
    stage.Compose();
    const DrawList hovered = stage.Drawing();
    stage.Point(PointerPhase::Down, over);
    stage.Compose();
    const DrawList pressed = stage.Drawing();
    stage.Point(PointerPhase::Up, over);
    stage.Compose();
    // All three pairs are compared, since a pressed look equal to the one at rest would pass the
    // first two checks.
    EXPECT_FALSE(hovered == atRest) << kind;
    EXPECT_FALSE(pressed == hovered) << kind;
    EXPECT_FALSE(pressed == atRest) << kind;
    EXPECT_TRUE(stage.Drawing() == hovered) << kind << " is still under the mouse";

    stage.Point(PointerPhase::Move, away);
    stage.Compose();
    EXPECT_TRUE(stage.Drawing() == atRest) << kind;
    // Each kind uses the same name and place, so the old scene must be gone before the next one is
    // built.
    scene.Destroy();
    stage.StepFrames();
  }
}

TEST_F(Widgets, TheWheelScrollsAListAndItFadesWhereItGoesOn) {
  SceneObject* list = nullptr;
  Build([&](SceneObject& scene) {
    list = &ScrollList(scene, Place::Centered({800, 1000}), Theme::kPanel);
    for (int row = 0; row < 20; ++row) QuietButton(*list, "row-" + std::to_string(row), "Row");
  });
  // Tells which edges fade by looking for the fade sprite in the drawing. The list is centred on
  // the canvas, so a sprite whose centre has a positive y belongs to the top edge.
  const auto fadedEdges = [&] {
    stage.Compose();
    bool top = false, bottom = false;
    for (const DrawItem& item : stage.Drawing().Items) {
      const auto* sprite = std::get_if<SpriteShape>(&item.What);
      if (sprite && sprite->Source.Name() == "markers/edge_fade")
        (item.ToCanvas.Apply(item.Bounds).Center().y > 0 ? top : bottom) = true;
    }
    return std::string(top ? "top " : "") + (bottom ? "bottom " : "");
  };
  EXPECT_EQ(fadedEdges(), "bottom ");
  const auto firstRowY = [&] { return stage.Root().Find("row-0")->WorldBounds().Center().y; };
  const float atTop = firstRowY();

  // Over a row, whose button takes no wheel, the list takes it.
  const Vec2 overARow = stage.Root().Find("row-2")->WorldBounds().Center();
  // The wheel takes window coordinates, so the canvas point is converted. The point was fixed
  // before any scrolling and stays over the list while the rows move under it.
  const auto turn = [&](float lines) {
    stage.Input().PushWheel(stage.Canvas().ToWindow(overARow), {0, lines});
    stage.StepFrames();
  };
  turn(-1);
  EXPECT_GT(firstRowY(), atTop) << "turned towards the player, the wheel shows what lies below";
  EXPECT_EQ(fadedEdges(), "top bottom ");
  turn(1);
  EXPECT_FLOAT_EQ(firstRowY(), atTop);
  turn(3);
  EXPECT_FLOAT_EQ(firstRowY(), atTop) << "the list never leaves a gap above it";

  // This turn goes far past the end, and the last row must stop flush with the frame. The frame is
  // the parent, because the list itself is what carries the rows.
  turn(-100);
  const Rect frame = list->Parent()->WorldBounds();
  EXPECT_FLOAT_EQ(stage.Root().Find("row-19")->WorldBounds().YMin(), frame.YMin());
  EXPECT_EQ(fadedEdges(), "top ");

  // The list is 1000 high and centred, so it ends at y 500 and a point at 1100 is outside it.
  stage.Input().PushWheel(stage.Canvas().ToWindow(Vec2{0, 1100}), {0, 5});
  stage.StepFrames();
  EXPECT_EQ(fadedEdges(), "top ") << "a wheel beside the list leaves it alone";
}

// On the felt, which is not of one colour, a list fades into bands of the felt itself, each lying just over it.
TEST_F(Widgets, AListOnTheFeltFadesIntoTheFeltWhereItGoesOn) {
  stage.Canvas().SetWindowSize({3000, 2340});
  Build([&](SceneObject& scene) {
    auto& list = ScrollListOnFelt(scene, Place::Centered({800, 1000}));
    for (int row = 0; row < 20; ++row) QuietButton(list, "row-" + std::to_string(row), "Row");
  });
  stage.Compose();
  // Turns the window from pixels into canvas units, the measure in which the drawn items are
  // compared.
  const Vec2 window = stage.Canvas().WindowSize() / stage.Canvas().PixelsPerUnit();
  std::vector<float> bands;
  for (const DrawItem& item : stage.Drawing().Items) {
    if (!std::holds_alternative<GradientShape>(item.What)) continue;
    // Each band is the whole felt drawn again and cut by its clip. The bounds therefore match the
    // window, and only the clip tells where the band shows.
    const Rect felt = item.ToCanvas.Apply(item.Bounds);
    EXPECT_NEAR(felt.Width, window.x, 0.5f) << "as wide as the window, which is wider than the canvas";
    EXPECT_NEAR(felt.Height, window.y, 0.5f);
    EXPECT_NEAR(felt.Center().x, 0, 0.5f);
    bands.push_back(item.Clip->Center().y);
  }
  // all_of is true for an empty list, so without this a list with no fade would pass. The list's
  // lower edge is at -500, which puts every band within its last 100 units.
  ASSERT_FALSE(bands.empty());
  EXPECT_TRUE(std::ranges::all_of(bands, [](float y) { return y < -400; })) << "only at the bottom, where it goes on";
}

TEST_F(Widgets, AFlipBookOfTwoAlternatesAtItsRate) {
  auto& image = stage.Root().Add<Image>();
  stage.Root().Add<UiSpriteAnimationOrvik>(image, std::vector{Sprite::Named("a"), Sprite::Named("b")}, 10);
  // At 10 pictures a second each lasts 100 ms. Starting 50 ms in reads them at 150, 250 and so on,
  // midway between two changes, where rounding cannot tip the result.
  stage.Advance(50ms);
  for (const char* next : {"b", "a", "b", "a"}) {
    stage.Advance(100ms);
    EXPECT_EQ(image.GetSprite().Name(), next);
  }
}

TEST_F(Widgets, TheScaleFollowsTheWindowsShape) {
  // The match grows with width divided by height and stops at 1: about 0.46 gives 0.5 and 0.606
  // gives 0.75, while 0.75 and 1.78 both give 1.
  Build([](SceneObject& scene) { scene.Add<AspectRatioLayout>(); });
  for (const auto& [window, match] :
       {std::pair{Vec2{768, 1024}, 1.f}, {{1080, 2340}, 0.5f}, {{606, 1000}, 0.75f}, {{1920, 1080}, 1.f}}) {
    stage.Canvas().SetWindowSize(window);
    EXPECT_NEAR(stage.Canvas().MatchWidthOrHeight(), match, 0.001) << window.x;
  }
}

}  // namespace
}  // namespace pelmar
