/*
 * Checks which sprites a bone shows, where the slots of hand and boneyard lie, and which bone a
 * tap or drag reaches. Hold deals a hand and makes it touchable, the stage plays the gestures, and
 * three subscriptions of the fixture write each lift, drop and tap into one string. Comparing that
 * string checks the kind of event, the bone and the order at once, and an empty string proves that
 * no bone reacted.
 */
#include "platform/ui/visuals/image.h"
#include "scene/table/bare_table.h"
#include "scene/views/boneyard/boneyard_bone_position.h"
#include "scene/views/boneyard/boneyard_view.h"
#include "scene/views/hands/bad_guy_bone_position.h"
#include "scene/views/hands/players_hand.h"
#include "services/settings/pips_switch.h"

namespace pelmar {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Fifteen bones make a hand long enough to scroll, with 14 as its last index.
constexpr const char* kFifteen = "66 65 64 63 62 61 60 55 54 53 52 51 50 44 43";

class TableViews : public BareTable {
 protected:
  // Images that are switched off stay in the tree, so they are left out here; otherwise a
  // face-down bone could still list its pips.
  std::vector<std::string> SpritesOf(const BoneView& view) const {
    std::vector<std::string> names;
    for (const Image* image : view.Object().FindAll<Image>())
      if (image->IsActiveAndEnabled()) names.push_back(image->GetSprite().Name());
    return names;
  }

  void Hold(const char* bones) {
    Show(Position("", bones, ""));
    // The scroll is reset before the layout, so that the positions read afterwards belong to an
    // unscrolled hand.
    Views().PlayerHand().SetScrollPosition(0);
    Views().PlayerHand().Layout();
    for (const Bone bone : BonesOf(bones)) View(bone.Key()).SetTouchEnabled(true);
  }
  // The text is captured by value, because the parameter is gone by the time an event arrives.
  Subscription Note(Event<Draggable&>& event, std::string what) {
    return event.Subscribe(
        [this, what](Draggable& bone) { notes += what + bone.Object().Get<BoneView>()->Key() + " "; });
  }

  // Declared before the subscriptions, so it exists before a handler can append to it and is
  // destroyed after them.
  std::string notes;
  Subscription lifts = Note(Draggable::OnStartDrag(), "lift"), drops = Note(Draggable::OnStopDrag(), "drop"),
               taps = Note(Draggable::OnTap(), "tap");
};

TEST_F(TableViews, ABoneChoosesItsSpritesByValueOrientationFacingAndSetting) {
  View("62").SetOrientation(Orientation::TopLeft);
  // A turn of -80 is near enough to a quarter turn to choose the EW face. The 5 keeps its plain
  // sprite there, since five pips look the same after a quarter turn, unlike the 6 and the 2
  // above.
  View("55").SetRotation(-80);
  View("41").SetFacing(BoneView::FacingMode::FaceDown);
  stage.StepFrames();
  EXPECT_THAT(SpritesOf(View("62")), IsSupersetOf({"bones/Pip6-C-EW", "bones/Pip2-C-EW", "bones/BoneFace-EW"}));
  EXPECT_THAT(SpritesOf(View("55")), IsSupersetOf({"bones/Pip5-C", "bones/BoneFace-EW"}));
  EXPECT_THAT(SpritesOf(View("41")),
              testing::AllOf(Contains("bones/BoneBack"), testing::Not(Contains("bones/Pip4-C"))));

  // Layout picks the sprites, so the setting can go back to coloured before they are read, and
  // other tests do not inherit it.
  PipsSwitch::SetColored(false);
  View("30").Layout();
  PipsSwitch::SetColored(true);
  EXPECT_THAT(SpritesOf(View("30")), IsSupersetOf({"bones/Pip3", "bones/Blank", "bones/BoneFace-NS"}));
}

TEST_F(TableViews, ABonesShadowFallsDownwardWhicheverWayItLies) {
  for (const auto lies : {Orientation::TopUp, Orientation::TopRight, Orientation::TopDown, Orientation::TopLeft}) {
    View("64").SetOrientation(lies);
    View("64").ForceUpdate();
    // The offset is taken in world space. A shadow fixed in the bone's own axes would turn with it
    // and fail for three of the four orientations.
    EXPECT_THAT(View("64").Object().Find("shadow")->WorldPosition() - At("64"), IsAbout(Vec2(0, -23)));
  }
}

TEST(Slots, LieInRows) {
  using BadGuyBonePosition::PositionInHand;
  using BoneyardBonePosition::PositionForBoneAtIndex;
  const Vec2 hand{800, 100};
  // Hand slots fill rows of seven: index 6 is still at height 15, index 7 starts the next row at
  // 35, and index 14 a third at 55.
  for (const auto& [slot, expected] : std::initializer_list<std::pair<Vec2, Vec2>>{
           {PositionInHand(0, 5, hand), {-162, 15}},
           {PositionInHand(6, 8, hand), {136.5f, 15}},
           {PositionInHand(7, 8, hand), {-329.5f, 35}},
           {PositionInHand(14, 15, hand), {-309.5f, 55}},
           {PositionForBoneAtIndex(0), {-357.66f, 142.54f}},
           {PositionForBoneAtIndex(13), {354.42f, -82.82f}},
           {PositionForBoneAtIndex(14), {0, 0}},
       })
    EXPECT_THAT(slot, IsAbout(expected));
}

TEST_F(TableViews, ALongHandBunchesUpAtTheEdges) {
  Hold(kFifteen);
  const auto outermost = Views().PlayerHand().PlacementForBoneViewAtIndex(14);
  EXPECT_NEAR(outermost.position.x, 410.4 + 70.8, 0.01);
  EXPECT_NEAR(outermost.scale, 0.54, 1e-4);
  EXPECT_EQ(outermost.depth, -15);
  // Scrolling to the last bone removes the extra 70.8 and leaves it at 410.4.
  Views().PlayerHand().SetScrollPositionToSeeBoneViewAtPosition(14);
  EXPECT_NEAR(Views().PlayerHand().PlacementForBoneViewAtIndex(14).position.x, 410.4, 0.01);
}

TEST_F(TableViews, AShortHandLiftsABoneOnAnyMoveAndSwallowsTaps) {
  Hold("66 54 10");
  // This tap must leave no trace in the notes, which are compared as a whole after the drag.
  stage.Tap(At("54"));
  const Vec2 aside = At("54") + Vec2(15, 0);
  stage.Drag(At("54"), aside);
  EXPECT_EQ(notes, "lift54 drop54 ");
  EXPECT_THAT(At("54"), IsAbout(aside));
}

TEST_F(TableViews, ALongHandScrollsSidewaysCoastsAndStopsUnderAFinger) {
  Hold(kFifteen);
  const PlayersHand& hand = Views().PlayerHand();
  const Vec2 middle = At("55");
  // A sideways drag of 20 neither scrolls the long hand nor lifts a bone.
  stage.Drag(middle, middle + Vec2(20, 0));
  EXPECT_EQ(hand.ScrollPosition(), 0);
  stage.Drag(middle, middle - Vec2(100, 0));
  stage.StepFrames(5);
  const float flung = hand.ScrollPosition();
  // The finger moved only 100, so a value above 130 shows that the hand coasted on after the
  // release.
  EXPECT_GT(flung, 130);
  stage.Point(PointerPhase::Down, middle);
  stage.StepFrames(5);
  EXPECT_EQ(hand.ScrollPosition(), flung);
  EXPECT_EQ(notes, "");
}

TEST_F(TableViews, OfBunchedBonesTheOneOnTopIsLifted) {
  Hold(kFifteen);
  // The point lies on both 62 and 63, which the assertion confirms for 63; the upward drag must
  // take the one on top.
  const Vec2 shared = At("62") - Vec2(20, 0);
  ASSERT_TRUE(View("63").Object().ContainsWorldPoint(shared));
  stage.Drag(shared, shared + Vec2(0, 300));
  EXPECT_EQ(notes, "lift62 drop62 ");
}

TEST_F(TableViews, TheBoneyardIsOutOfSightUntilShownAndStaysOpenThroughAResize) {
  // XX takes up a slot of its own, so 21 sits at index 2, where the tap lands.
  Show(Position("", "", "", "10 XX 21"));
  View("21").SetTouchEnabled(true);
  stage.Canvas().SetWindowSize({768, 1024});
  EXPECT_FALSE(Inspection::IsVisible(stage, View("10").Object()));
  Views().BoneyardView().Show();
  stage.Advance(500ms);
  // If this resize closed the boneyard, the tap below would reach no bone.
  stage.Canvas().SetWindowSize({540, 1170});
  stage.Advance(500ms);
  stage.Tap(BoneyardBonePosition::PositionForBoneAtIndex(2));
  EXPECT_EQ(notes, "tap21 ");
}

}  // namespace
}  // namespace pelmar
