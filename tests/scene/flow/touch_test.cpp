/*
 * Plays gestures on a loaded table and checks where the bones end up and which requests reach the
 * host. In the position strings o lists the hand, y the boneyard, and e and w the two arms of the
 * board. Settle returns the screen once things are at rest, and comparing it whole with the one
 * from Load shows that nothing else changed either. Coordinates grow downward, so a rise is a
 * negative y.
 */
#include "scene/flow/hosted_table.h"
#include "scene/views/bones/bone_views.h"

namespace pelmar {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using Touch = HostedTable;

constexpr Vec2 kBoardCenter{270, 600};
/// The player cannot play, and either bone of the boneyard would fit.
constexpr const char* kMustDraw = "p:66;o:21,10;a:55,54;y:61,XX,62";

TEST_F(Touch, ABoneIsPlayedOnTheNearestEndThatItMatches) {
  // 32 fits both ends, by its 3 on 53 and by its 2 on 42, so the place of the drop has to decide.
  // The text of the move tells the ends apart, which the bone's being on the board does not.
  Load({"p:54;e:53;w:42;o:32,10;a:66,33;y:11"});
  _client.Drag(PathOf("32", CenterOf("42")));
  EXPECT_EQ(Settle().Bone("32").Place, "board");
  ASSERT_THAT(Sent("MOVE"), SizeIs(1));
  EXPECT_THAT(Sent("MOVE")[0].dump(), testing::HasSubstr("e:53;w:42,32;"));
}

TEST_F(Touch, ABoneDroppedBesideALoneDoubleJoinsItOnThatSide) {
  struct Case {
    float Side;
    const char* Branches;
  };
  for (const auto& [side, branches] : {Case{-1, "e:;w:31;"}, Case{1, "e:31;w:;"}}) {
    const Screen before = Load({"p:33;o:31,10;a:66,55;y:11"});
    const Rect lone = before.Bone("33").Box;
    _client.Drag(PathOf("31", lone.Center() + Vec2(side * lone.Width, 0)));
    Settle();
    ASSERT_THAT(Sent("MOVE"), testing::Not(IsEmpty()));
    // The newest move is read, as those of an earlier pass may still be in the list.
    EXPECT_THAT(Sent("MOVE").back().dump(), testing::HasSubstr(branches)) << side;
    Command("UNLOAD_GAME");
    Settle();
  }
}

TEST_F(Touch, ABoneCarriedMoreUpwardThanAsideIsLiftedThoughItsFirstMoveLeanedTowardTheEnd) {
  const Screen before = Load({"p:66;o:00,10,11,20,21,22,61,30,31,32,33,40,41,42;a:43,44;y:50,51"});
  const Vec2 start = before.Bone("61").Box.Center(), target = CenterOf("66");
  // Guards the premise: over the whole way the bone goes further up than aside, though the first
  // step is 20 aside and 10 up.
  ASSERT_GT(start.y - target.y, std::abs(start.x - target.x));
  _client.Drag({start, start + Vec2(20, -10), target + Vec2(0, 1), target});
  EXPECT_EQ(Settle().Bone("61").Place, "board");
}

TEST_F(Touch, AScrollToAndFroThatComesBackALittleHigherLiftsNoBone) {
  const auto tallest = [](const Screen& screen) {
    return std::ranges::max(screen.BonesIn("hand"), {}, [](const SeenBone& bone) { return bone.Box.Height; })
        .Box.Height;
  };
  struct Case {
    const char* Name;
    float RisePerMove, LastRise;
  };
  for (const auto& [name, risePerMove, lastRise] :
       {Case{"back where it began, then a little up", 0, 4}, Case{"a little higher at every move", 2, 0}}) {
    const Screen before = Load({"p:66;o:00,10,11,20,21,22,61,30,31,32,33,40,41,42;a:43,44;y:50,51"});
    const Vec2 start = before.Bone("61").Box.Center();
    std::vector<Vec2> path{start};
    // path.size() is 1 at the first push and 8 at the last, so with a rise of 2 the path ends 16
    // higher at x 0. Judged by its two ends alone, the scroll would look like a straight lift.
    for (float x : {10, 20, 30, 40, 30, 20, 10, 0}) path.push_back(start + Vec2(x, -risePerMove * path.size()));
    path.push_back(path.back() - Vec2(0, lastRise));
    // The pointer stays down until the "up" below, so the look is taken in mid-gesture.
    _client.PressAndMove(path);
    EXPECT_THAT(_client.TakeSounds(), testing::Not(testing::Contains("bone_lift"))) << name;
    EXPECT_EQ(tallest(_client.Look()), tallest(before)) << name << ": a lifted bone is larger";
    _client.Pointer("up", path.back());
    Command("UNLOAD_GAME");
    Settle();
  }
}

TEST_F(Touch, ABoneThatIsNotPlayedGoesBackAndCanBeTakenAgain) {
  const Screen before = Load({"p:54;o:53,10;a:66,33;y:11"});
  _client.Drag(PathOf("10", CenterOf("54")));
  EXPECT_EQ(Settle(), before) << "it matches nothing";

  _client.Drag(PathOf("53", CenterOf("53") - Vec2(0, 40)));
  EXPECT_EQ(Settle(), before) << "it never left the hand";

  // 53 is held over an end that it fits, so only the lost pointer keeps it from being played.
  _client.PressAndMove(PathOf("53", CenterOf("54")));
  _driver.GetShell().Stage().Input().CancelPointers();
  EXPECT_EQ(Settle(), before) << "the pointer was lost";
  EXPECT_TRUE(before.Bone("53").IsTouchable);
}

TEST_F(Touch, TheFirstRoundOpensOnlyWithTheHighestBone) {
  // The double counts as the highest: 65 has 11 pips against the 6 of 33 and still stays in the
  // hand.
  Load({"r:1;o:65,33;a:63,21;y:11"});
  _client.Drag(PathOf("65", kBoardCenter));
  EXPECT_EQ(Settle().Bone("65").Place, "hand");
  _client.Drag(PathOf("33", kBoardCenter));
  EXPECT_EQ(Settle().Bone("33").Place, "board");
}

TEST_F(Touch, NothingCanBeTouchedOnTheOpponentsTurn) {
  const Screen before = Load({.Position = "p:54;o:53,10;a:66,43;y:11", .IsMyTurn = false});
  _client.Drag(PathOf("53", CenterOf("54")));
  EXPECT_EQ(Settle(), before);
}

TEST_F(Touch, ATapOnTheHandDrawsNothing) {
  const Screen before = Load({kMustDraw});
  // Straight to the bone, as the hand's strip would keep a pointer's tap to itself.
  (*_driver.GetShell().Stage().Root().Find<BoneViews>())[Bone("21")].Draggable().OnTap(PointerEvent{});
  EXPECT_EQ(Settle(), before);
  EXPECT_THAT(Sent("SET"), IsEmpty());
}

TEST_F(Touch, ABoneIsDrawnByCarryingItOutOfTheBoneyard) {
  const Screen before = Load({kMustDraw});
  _client.Drag(PathOf("61", CenterOf("61") + Vec2(30, 0)));
  EXPECT_EQ(Settle(), before);
  _client.Drag(PathOf("61", CenterOf("21")));
  EXPECT_EQ(Settle().Bone("61").Place, "hand");
}

TEST_F(Touch, AHastySecondTapDrawsNoSecondBone) {
  for (auto type : {HostMatch::Casual, HostMatch::Computer}) {
    for (int framesBetween : {0, 3, 5}) {
      const Screen before = Load({.Position = "p:66;o:21,10;a:55,54;y:61,62,63", .Type = type});
      for (const char* bone : {"61", "62"}) {
        // Both taps use the places seen before the first draw, as a hasty player does not look
        // again.
        for (const char* phase : {"down", "up"}) _client.Pointer(phase, before.Bone(bone).Box.Center());
        _client.Step(framesBetween);
      }
      // Three bones less one: 61 fits the 66, so no second draw is due.
      EXPECT_EQ(Settle().Label("boneyard-count"), "2") << framesBetween;
      Command("UNLOAD_GAME");
      Settle();
    }
  }
}

TEST_F(Touch, ADrawnBoneWaitsFaceDownForTheHostAndNothingElseMoves) {
  Load({kMustDraw});
  _isHostSlow = true;
  _client.TapAt(CenterOf("61"));
  const Screen waiting = Settle();
  EXPECT_FALSE(waiting.Bone("61").IsFaceUp);
  _client.TapAt(CenterOf("62"));
  _client.Drag(PathOf("21", kBoardCenter));
  EXPECT_EQ(Settle(), waiting);

  _isHostSlow = false;
  const Screen approved = Settle();
  EXPECT_TRUE(approved.Bone("61").IsFaceUp && approved.Bone("61").IsTouchable);
  EXPECT_FALSE(approved.Bone("62").IsVisible);
  EXPECT_THAT(Sent("SET"), SizeIs(1));
}

// As when the host takes a draw that the player sent before he left, only after he came back to its older copy.
TEST_F(Touch, NoBoneIsTakenOnATableThatHasYetToShowTheHostsNewerCopy) {
  const Screen before = Load({kMustDraw});
  Push({.Position = "p:66;o:21,10,61;a:55,54;y:XX,XX,62", .Step = 11});
  // One frame later the newer copy has been sent but the table still shows the old one, on which
  // 62 could be drawn.
  _client.Step();
  _client.TapAt(before.Bone("62").Box.Center());
  const Screen caughtUp = Settle();
  EXPECT_EQ(caughtUp.Bone("61").Place, "hand");
  EXPECT_EQ(caughtUp.Bone("62").Place, "boneyard");
  EXPECT_THAT(Sent("SET"), IsEmpty());

  _client.Drag(PathOf("61", CenterOf("66")));
  EXPECT_EQ(Settle().Bone("61").Place, "board");
  ASSERT_THAT(Sent("MOVE"), SizeIs(1));
  // The move has to build on the host's step 11, not on the copy that was loaded first.
  EXPECT_GT(Sent("MOVE")[0]["step"], 11);
}

}  // namespace
}  // namespace pelmar
