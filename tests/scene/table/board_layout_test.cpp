/*
 * Lays out boards built from play strings and from random games, then checks where the bones lie,
 * which halves touch and whether everything fits its frame. A state comes from Position or grows
 * through PlayAtRandom, goes into LayOut or Show, and is judged by the test position and
 * orientation that the layout leaves on the bone views. The fixture turns geometric faults into
 * text, so a failed random game names the bones concerned. Spinner use and board size are static
 * settings that some tests change, so they outlast the statement that sets them.
 */
#include "scene/views/board/board_layout.h"

#include <cmath>

#include "platform/runtime/random.h"
#include "rules/bones/bone_set.h"
#include "scene/table/bare_table.h"
#include "scene/views/board/board_room.h"
#include "scene/views/board/board_view.h"
#include "scene/views/board/zoomable.h"
#include "scene/views/game_layout.h"

namespace pelmar {
namespace {

using enum Orientation;

class Boards : public BareTable {
 protected:
  void LayOut(const GameData& state) { BoardLayout::LayoutForGameData(state, Views().BoneViews(), {0, 0}); }
  Rect Face(Bone bone) const { return View(bone.Key()).RectForPositionOnBoard(View(bone.Key()).LayoutTestPosition); }

  /// The squares of the bone that show the value.
  std::vector<Vec2> HalvesShowing(Bone bone, int value) const {
    const BoneView& view = View(bone.Key());
    // The cast needs both enums to number their directions alike. Each half's centre lies 72 from
    // the bone's centre, towards its top or away from it.
    const Vec2 top = BoardLayout::VectorForDirection(static_cast<PelmarDirection>(view.LayoutTestOrientation)) * 72.f;
    std::vector<Vec2> halves;
    if (bone.TopValue() == value) halves.push_back(view.LayoutTestPosition + top);
    if (bone.BottomValue() == value) halves.push_back(view.LayoutTestPosition - top);
    // A double also offers its middle, because a bone laid across it meets it there and not at
    // either half.
    if (bone.IsDouble()) halves.push_back(view.LayoutTestPosition);
    return halves;
  }

  // Two bones touch if some pair of their halves with this value lies exactly one bone width
  // apart. With 55 52E the middle of the double is at x 0 and the 5 of the 52 at 216 - 72 = 144,
  // which counts as contact.
  bool Touch(Bone first, Bone second, int value) const {
    for (const Vec2 one : HalvesShowing(first, value))
      for (const Vec2 other : HalvesShowing(second, value))
        if (Distance(one, other) == GameLayout::BoneViewWidth) return true;
    return false;
  }

  // An empty result means a good layout. The state is laid out first, because both checks read
  // positions from the views.
  std::string FaultsOf(const GameData& state) {
    LayOut(state);
    std::string faults;
    const BoneList bones = state.Board.GetBones();
    // Keeping second below first visits each pair once and never compares a bone with itself.
    for (int first = 0; first < bones.Size(); ++first)
      for (int second = 0; second < first; ++second)
        if (Face(bones[first]).Overlaps(Face(bones[second])))
          faults += bones[first].Key() + " covers " + bones[second].Key() + "; ";
    state.Board.ForEachBranch([&](const Branch& branch, BranchSide side) {
      const Bone spinner = state.Board.Spinner;
      // West starts from the spinner's bottom value and the other sides from its top. This matters
      // when the first bone is no double: in 63 31W the 3 faces west.
      Head end{side == BranchSide::West ? spinner.BottomValue() : spinner.TopValue(), spinner};
      for (const Bone bone : branch) {
        if (!Touch(end.Bone, bone, end.Value)) faults += bone.Key() + " misses " + end.Bone.Key() + "; ";
        // The next bone is checked against the end that this one leaves open, so a gap is reported
        // at the joint where it occurs.
        end = end.JoinedBy(bone);
      }
    });
    return faults;
  }
};

/// Plays one of the bones on some end that it matches, if there is one.
bool PlayAtRandom(Board& board, BoneList& bones) {
  // Each match of a bone with an end is an entry of its own, so a bone that fits two ends is twice
  // as likely to be drawn as one that fits a single end.
  std::vector<Play> plays;
  for (const Bone bone : bones) {
    if (board.IsEmpty()) plays.push_back({bone, BranchSide::Spinner});
    for (const BranchSide side : kWalkOrder)
      if (bone.MatchesHead(board.HeadAtBranchSide(side))) plays.push_back({bone, side});
  }
  // With no play left the result is false, which ends the caller's game loop.
  if (plays.empty()) return false;
  const Play play = plays[Random::Shared().Next(static_cast<int>(plays.size()))];
  bones.Remove(play.Bone);
  return board.AddBoneToBranchSide(play.Bone, play.BranchSide);
}

TEST_F(Boards, PutEachBoneAgainstTheOneBefore) {
  struct Case {
    const char* Plays;
    const char* Key;
    Vec2 Widths;
    Orientation Lies;
  };
  // Widths are multiples of 144. In the last case 55 ends at 0.5, 52 is centred at 1.5 and ends at
  // 2.5, the upright 22 sits at 3, and 21 at 4.5. Then the arm turns: 10 stands at x 6 with its
  // top down, and y 0.5 puts its 1 at height 0, beside the 1 of 21.
  for (const auto& [plays, key, widths, lies] : {
           Case{"55", "55", {0, 0}, TopUp},
           Case{"63 31W", "63", {0, 0}, TopRight},
           Case{"63 31W", "31", {-2, 0}, TopRight},
           Case{"55 52E", "52", {1.5f, 0}, TopLeft},
           Case{"55 65N", "65", {0, 2}, TopUp},
           Case{"55 52E 22E", "22", {3, 0}, TopUp},
           Case{"55 52E 22E 21E", "21", {4.5f, 0}, TopLeft},
           Case{"55 52E 22E 21E 10E", "10", {6, 0.5f}, TopDown},
       }) {
    LayOut(Position(plays, "", ""));
    EXPECT_THAT(View(key).LayoutTestPosition, IsAbout(widths * 144.f)) << plays;
    EXPECT_EQ(View(key).LayoutTestOrientation, lies) << plays;
  }
}

TEST_F(Boards, WindWithEqualPipsTouchingAndNoBoneOnAnother) {
  for (int round = 0; round < 150; ++round) {
    // Even rounds use the spinner and odd ones do not, so each way gets 75 games.
    Board::SetUsesSpinner(round % 2 == 0);
    GameData state;
    BoneList bones;
    for (const Bone bone : BoneSet::Values()) bones.Add(bone);
    while (PlayAtRandom(state.Board, bones)) ASSERT_EQ(FaultsOf(state), "") << state.ToString();
  }
}

// The limits add up over calls: two widenings of East take e from 7 to 9, while s and w still hold
// their 6 after calls for South and West.
TEST(BoardRoom, StartsAsWideAsHighAndGrowsWhereAnArmFailed) {
  const GameData state = Position("66 65E 54E 43E 32E 21E 10E 40E 42E 52E 51E 31E 30E 50E", "", "");
  BoardRoom room(state.Board);
  EXPECT_EQ(room.Limits(), (BoardLayout::BranchFloat{.n = 6, .e = 7, .s = 6, .w = 6}));
  room.Widen(BranchSide::East, 0);
  room.Widen(BranchSide::East, 1);
  room.Widen(BranchSide::South, 3);
  room.Widen(BranchSide::West, 4);
  EXPECT_EQ(room.Limits(), (BoardLayout::BranchFloat{.n = 7, .e = 9, .s = 6, .w = 6}));

  BoardRoom tall(Position("66 65N 54N 43N 32N 21N 10N 40N 42N 52N 51N 31N 30N 50N", "", "").Board);
  EXPECT_EQ(tall.Limits(), (BoardLayout::BranchFloat{.n = 7, .e = 6.5f, .s = 6, .w = 6.5f}));
}

TEST_F(Boards, StayInTheirFrameThroughADoubleTapAScrollAndAResize) {
  const GameData state = Position("66 65E 54E 43E 32E 21E 10E 40E 64W 41W 61N", "", "");
  const auto expectFitted = [&] {
    stage.Compose();
    // Two opposite corners inside the frame are enough to prove that the whole box is inside.
    for (const Bone bone : state.Board.GetBones()) {
      const Rect box = View(bone.Key()).Object().WorldBounds();
      EXPECT_TRUE(GameLayout::BoardRect.Contains(box.Min()) && GameLayout::BoardRect.Contains(box.Max())) << bone.Key();
    }
  };
  Show(state);
  expectFitted();

  const Zoomable& zoom = Views().BoardView().Zoomable();
  // Taps 800 ms apart stay single and leave the scale at its minimum. The third tap follows the
  // second by 500 ms, so those two make a double tap, which zooms to the maximum.
  stage.Tap({0, 0});
  stage.Advance(800ms);
  stage.Tap({0, 0});
  stage.Advance(500ms);
  EXPECT_EQ(zoom.Scale(), zoom.MinScale());
  stage.Tap({0, 0});
  stage.Advance(500ms);
  EXPECT_EQ(zoom.Scale(), zoom.MaxScale());

  const Vec2 before = At("66");
  stage.Drag({0, 0}, {300, 0});
  EXPECT_GT(At("66").x, before.x + 200);
  stage.Advance(3s);
  // Showing the unchanged state again has to undo the zoom and the scroll, or the bones would
  // still hang over the edge.
  Show(state);
  expectFitted();

  const float narrow = zoom.Scale();
  stage.Canvas().SetWindowSize({768, 1024});
  EXPECT_GT(zoom.Scale(), narrow);
  expectFitted();
}

TEST_F(Boards, ZoomWithinARangeThatScalesWithTheFrameAndCannotGoOutBeyondTheLastFit) {
  BoardView& board = Views().BoardView();
  Zoomable& zoom = board.Zoomable();
  // The size is static, so it is kept here and put back at the end. The checks in between are
  // EXPECTs, which do not leave the test early.
  const Vec2 measured = GameLayout::BoardSize;
  struct Case {
    Vec2 Frame;
    float Min, Max;
  };
  // Both limits grow with the frame: from 900 to 1080 is a factor of 1.2, which takes 0.25 to 0.3
  // and 1.1667 to 1.4.
  for (const auto [frame, min, max] : {Case{{900, 1600}, 0.25f, 1.1667f}, Case{{1080, 1920}, 0.3f, 1.4f}}) {
    GameLayout::BoardSize = frame;
    board.GenerateZoomableMinMaxScale();
    EXPECT_NEAR(zoom.MinScale(), min, 1e-4) << frame.x;
    EXPECT_NEAR(zoom.MaxScale(), max, 1e-4) << frame.x;
  }
  EXPECT_NEAR(board.GetMinScaleOfContentViewOnBoard({0, 0, 144, 288}), 1.26, 1e-4);

  // The last fit becomes the new minimum whether it lies below the range, as 0.2 does, or above
  // the previous fit, as 0.8 does.
  for (const float fit : {0.5f, 0.2f, 0.8f}) {
    zoom.ZoomTo(fit, /*animated=*/false);
    EXPECT_FLOAT_EQ(zoom.Scale(), fit);
    EXPECT_FLOAT_EQ(zoom.MinScale(), fit);
  }
  // A NaN must not stick: the following 2 is still cut to the maximum of 1.4.
  zoom.SetScale(std::nanf(""));
  zoom.SetScale(2);
  EXPECT_FLOAT_EQ(zoom.Scale(), 1.4f);

  GameLayout::BoardSize = measured;
  board.GenerateZoomableMinMaxScale();
}

}  // namespace
}  // namespace pelmar
