/*
 * Builds scenes on a TestStage and checks what composing makes of them: the places of objects, the
 * order, clip and alpha of the drawn items, and which controls can be read or tapped. The stage
 * and one empty scene are shared by the helpers and are new for each test. A changed scene shows
 * in the drawing once Compose has run, which the Items and DrawnInOrder helpers do themselves
 * before they look.
 */
#include <gmock/gmock.h>

#include "platform/ui/controls/button.h"
#include "platform/ui/visuals/alpha_group.h"
#include "platform/ui/visuals/clip.h"
#include "platform/ui/visuals/label.h"
#include "platform/ui/visuals/sorting_group.h"
#include "support/test_stage.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::Key;

MATCHER_P2(IsNear, x, y, "") { return Distance(arg, Vec2(x, y)) < 0.01f; }

class CompositionTest : public testing::Test {
 protected:
  /// Shows its name, and is a button.
  static SceneObject& AddThing(SceneObject& parent, const std::string& name, Vec2 position = {0, 0}) {
    SceneObject& thing = parent.AddChild(name, Place::Centered({100, 100}, position));
    thing.Add<Label>(name);
    thing.Add<Button>();
    return thing;
  }

  // Composes first, so the items match the scene as it is now. The reference is to the stage's own
  // drawing, so a later Compose may change what it shows.
  const std::vector<DrawItem>& Items() {
    stage.Compose();
    return stage.Drawing().Items;
  }

  // Relies on the drawn items all being texts, as std::get throws for another shape. With
  // one-letter names the result reads as the order from back to front.
  std::string DrawnInOrder() {
    std::string names;
    for (const DrawItem& item : Items()) names += std::get<TextShape>(item.What).Text;
    return names;
  }

  TestStage stage;
  // Made from the stage, so it has to be declared after it.
  SceneObject& scene = stage.AddScene("", [](SceneObject&) {});
};

// The expected rects follow from a parent that spans (0, 0) to (400, 200). At puts the centre on
// the anchor plus the offset, (370, 180), so x starts at 350; Pinned puts the matching corner
// there, so x starts at 330. Fill leaves 400 - 10 - 20 = 370 by 200 - 30 - 40 = 130.
TEST_F(CompositionTest, AnchorsFollowTheParent) {
  SceneObject& parent = scene.AddChild("", Place::Pinned(Anchor::kBottomLeft, {540, 1170}, {400, 200}));
  const struct {
    Place Where;
    Rect Expected;
  } cases[] = {{Place::Centered({40, 20}, {10, 0}), {190, 90, 40, 20}},
               {Place::At(Anchor::kTopRight, {-30, -20}, {40, 20}), {350, 170, 40, 20}},
               {Place::Pinned(Anchor::kTopRight, {-30, -20}, {40, 20}), {330, 160, 40, 20}},
               {Place::Fill({.Left = 10, .Right = 20, .Top = 30, .Bottom = 40}), {10, 40, 370, 130}},
               {Place::Across(Anchor::kTop, -20, 30, 50), {50, 165, 300, 30}}};
  for (const auto& [where, expected] : cases) EXPECT_EQ(parent.AddChild("", where).WorldBounds(), expected);
}

TEST_F(CompositionTest, ReparentingKeepsThePlaceOnTheCanvas) {
  SceneObject& board = scene.AddChild("", Place::Centered({500, 500}, {100, 0}));
  board.SetScale(0.5f);
  board.SetRotation(90);
  SceneObject& bone = AddThing(scene, "bone", {100, 50});
  // The bone is (0, 50) away from the board. Turning that back by 90 degrees gives (50, 0), and
  // dividing by the scale of 0.5 gives (100, 0); a scale of 2 cancels the board's half.
  bone.SetParent(board);
  EXPECT_THAT(bone.WorldPosition(), IsNear(100, 50));
  EXPECT_THAT(bone.LocalPosition(), IsNear(100, 0));
  EXPECT_THAT(bone.Scale(), IsNear(2, 2));
  EXPECT_EQ(bone.WorldRotation(), 0);
  // The bone is now below the board, so this would close a cycle in the tree.
  EXPECT_THROW(board.SetParent(bone), InvalidOperationError);
}

TEST_F(CompositionTest, TheCanvasScalesWithTheWindowAndIsCentredBeyondItsRatios) {
  // The box keeps a width to height ratio between 0.46 and 0.75. A window of 2000 by 1000 is too
  // wide: the box becomes 750 wide and starts at (2000 - 750) / 2 = 625. One of 460 by 2000 is too
  // tall: 460 / 0.46 = 1000 high, from 500. Match 1 fixes the canvas height at 2340, and match 0
  // its width at 1080.
  const struct {
    Vec2 Window;
    float Match;
    Rect Box;
    Vec2 Size;
  } cases[] = {{{540, 1170}, 0.5f, {0, 0, 540, 1170}, {1080, 2340}},
               {{768, 1024}, 1, {0, 0, 768, 1024}, {1755, 2340}},
               {{2000, 1000}, 1, {625, 0, 750, 1000}, {1755, 2340}},
               {{460, 2000}, 0, {0, 500, 460, 1000}, {1080, 1080 / 0.46f}}};
  AddThing(scene, "a");
  for (const auto& [window, match, box, size] : cases) {
    stage.Canvas().SetWindowSize(window);
    stage.Canvas().SetMatchWidthOrHeight(match);
    EXPECT_THAT(scene.Size(), IsNear(size.x, size.y));
    EXPECT_THAT(Inspection::WindowBox(stage, scene).Min(), IsNear(box.X, box.Y));
    EXPECT_THAT(Inspection::WindowBox(stage, scene).Size(), IsNear(box.Width, box.Height));
    // Items need a clip just where the window has margins beside the box.
    EXPECT_EQ(Items().at(0).Clip.IsSomething(), box.Size() != window);
  }
}

TEST_F(CompositionTest, SortsByLayerThenDepthThenTreeOrder) {
  stage.SetSortingLayers({"Back", "Front"});
  SceneObject& a = AddThing(scene, "a");
  a.Add<SortingGroup>("Front");
  AddThing(a, "b").Add<SortingGroup>("Front", -1);
  AddThing(a, "c");
  AddThing(scene, "d").Add<SortingGroup>("Back", 9);
  AddThing(scene, "e");
  AddThing(scene, "f").SetSiblingIndex(0);
  // f and e have no group and come before d's depth of 9, f first by its sibling index. In Front,
  // b's -1 puts it even below its parent a, and c, without a group of its own, follows a.
  EXPECT_EQ(DrawnInOrder(), "fedbac");
  // All six lie on the same spot, so the topmost covers the rest.
  EXPECT_THAT(Inspection::ReachableControls(stage), ElementsAre(Key("c")));
}

TEST_F(CompositionTest, AClipHoldsOnlyWithinItsLayer) {
  stage.SetSortingLayers({"Board", "Dragged"});
  SceneObject& frame = scene.AddChild("", Place::Centered({200, 200}));
  frame.Add<Clip>();
  frame.Add<SortingGroup>("Board");
  // The frame reaches to x = 100 and the bone starts at 250, so the clip hides it entirely.
  auto& bone = AddThing(frame, "bone", {300, 0}).Add<SortingGroup>("Board", 1);
  EXPECT_EQ(Items().at(0).Clip, frame.WorldBounds());
  EXPECT_FALSE(stage.CanTap("bone"));
  EXPECT_EQ(stage.Read("bone"), "(hidden)");

  // In another layer than the clip's the bone is free of it, though it is still a child of the
  // frame.
  bone.SetLayer("Dragged");
  EXPECT_EQ(Items().at(0).Clip, Nothing);
  EXPECT_TRUE(stage.CanTap("bone"));
}

TEST_F(CompositionTest, AClipAboveAndBelowCutsAtTheWindowsSidesOnly) {
  stage.Canvas().SetWindowSize({3000, 2340});
  stage.Compose();
  const Rect canvas = stage.Canvas().Bounds();
  SceneObject& frame = scene.AddChild("", Place::Centered({200, 200}));
  frame.Add<ClipAboveAndBelow>();
  // Spans 50 to 150 beyond the canvas edge. It is outside the frame too, so an ordinary clip would
  // hide it.
  AddThing(frame, "beside", {canvas.XMax() + 100, 0});
  AddThing(frame, "below", {0, -300});
  stage.Compose();
  EXPECT_NE(stage.Read("beside"), "(hidden)") << "past the canvas, in the window";
  EXPECT_EQ(stage.Read("below"), "(hidden)");
  const Rect clip = *Items().at(0).Clip;
  EXPECT_FLOAT_EQ(clip.YMax(), frame.WorldBounds().YMax());
  EXPECT_GT(clip.XMax(), canvas.XMax() + 200);
}

TEST_F(CompositionTest, WhatCannotBeSeenIsNeitherReadNorTapped) {
  // Each is done to the parent, so the thing has to inherit it. Moving by 1000 takes it out of
  // view.
  const std::function<void(SceneObject&)> hidings[] = {[](SceneObject& parent) { parent.SetActive(false); },
                                                       [](SceneObject& parent) { parent.Add<AlphaGroup>(0.f); },
                                                       [](SceneObject& parent) {
                                                         parent.SetAnchoredPosition({1000, 0});
                                                       },
                                                       [](SceneObject& parent) { parent.SetScale(0); }};
  for (const auto& hide : hidings) {
    // Things from earlier rounds stay in the scene, hidden and with the same name, so the lookup
    // by name has to get past them.
    SceneObject& thing = AddThing(scene.AddChild(""), "thing");
    EXPECT_TRUE(stage.CanTap("thing") && Inspection::IsVisible(stage, thing));
    hide(*thing.Parent());
    EXPECT_FALSE(stage.CanTap("thing") || Inspection::IsVisible(stage, thing));
    EXPECT_EQ(stage.Read("thing"), "(hidden)");
  }
}

TEST_F(CompositionTest, OnlyAVisibleChangeGivesANewDrawing) {
  SceneObject& thing = AddThing(scene, "a");
  scene.Add<AlphaGroup>(0.5f);
  auto& fade = thing.Add<AlphaGroup>();
  EXPECT_TRUE(stage.Compose());
  // A change that is undone before the next Compose must not count.
  thing.SetScale(2);
  thing.SetScale(1);
  stage.StepFrames();
  EXPECT_FALSE(stage.Compose());

  fade.SetAlpha(0.5f);
  // Asked before Compose on purpose: the question must not use up the change that the next line
  // expects.
  EXPECT_TRUE(stage.CanTap("a"));
  EXPECT_TRUE(stage.Compose());
  // The alphas of nested groups multiply: 0.5 * 0.5.
  EXPECT_EQ(Items().at(0).Alpha, 0.25f);
  thing.Destroy();
  // Destruction takes effect at the end of a frame, so one has to pass first.
  stage.StepFrames();
  EXPECT_EQ(DrawnInOrder(), "");
}

}  // namespace
}  // namespace pelmar
