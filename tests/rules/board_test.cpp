/*
 * Lays out boards from short play lists such as "55 52E", a bone and the side it goes to, and
 * checks the count of the open ends, the heads around the spinner and what happens to plays that
 * do not fit. Errors are collected by VirtualTime and read back at the end of a test.
 */
#include "rules/table.h"

namespace pelmar {
namespace {

using enum BranchSide;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Board, CountsTheOpenEnds) {
  struct Case {
    const char* Plays;
    int Count;
    std::size_t ScoringHeads;
  };
  // A double at an end counts both halves: 55 alone is 10, 52 on East makes 10 + 2 = 12, and 53 on
  // West covers the other side of 55, leaving 2 + 3 = 5.
  for (auto [plays, count, heads] : {Case{"55", 10, 1}, Case{"55 52E", 12, 2}, Case{"55 52E 53W", 5, 2},
                                     Case{"55 52E 53W 51N", 6, 3}, Case{"55 51N", 11, 2}, Case{"55 52E 53W 33W", 8, 2},
                                     Case{"64", 10, 2}, Case{"64 66E", 16, 2}, Case{"", 0, 0}}) {
    Board board = BoardOf(plays);
    EXPECT_EQ(board.BoardCount, count) << plays;
    EXPECT_EQ(board.ListOfScoringHeads().size(), heads) << plays;
  }
}

TEST(Board, TheFirstDoubleBecomesTheSpinnerAndOpensTwoArmsOnlyInFives) {
  for (bool isFives : {true, false}) {
    Board board = BoardOf("64 41W 63E 32E 22E", isFives);
    EXPECT_EQ(board.Spinner, Bone("22"));
    // Bones laid before the spinner all end up in its first branch, read outwards from 22,
    // although some were played East.
    EXPECT_THAT(board.BranchList(), ElementsAre(Bones("32,63,64,41"), Bones(""), Bones(""), Bones("")));
    const char* heads = isFives ? "1 - 2 - 2 - 2 - " : "1 - 2 - null - null - ";
    EXPECT_EQ(board.HeadsDescription(), heads);
    board.CalculateHeads();
    EXPECT_EQ(board.HeadsDescription(), heads);
  }
}

TEST(Board, TheComputersEstimateKeepsItsQuirks) {
  // The 12 is 1 + 8 + 3, with the covered 44 still counted. The 6 below is 7 - 3 + 2, which takes
  // off one half of 33 instead of both.
  EXPECT_EQ(BoardOf("44 41W").BoardCountIfPlayMade({Bone("43"), East}), 12);         // Truly 4.
  EXPECT_EQ(BoardOf("44 41W 43E 33E").BoardCountIfPlayMade({Bone("32"), East}), 6);  // Truly 3.
  EXPECT_EQ(BoardOf("64").BoardCountIfPlayMade({Bone("61"), East}), 5);
  EXPECT_EQ(BoardOf("").BoardCountIfPlayMade({Bone("61"), Spinner}), 7);
}

TEST(Board, ReportsAPlayThatDoesNotFitAndPlacesItOnlyWhereThereIsAnEnd) {
  VirtualTime time;
  Board board = BoardOf("64");
  // East has an end, 6, so 21 is placed and the misfit merely reported; North and None have no
  // end, so 31 stays off the board.
  EXPECT_TRUE(board.AddBoneToBranchSide(Bone("21"), East));
  EXPECT_FALSE(board.AddBoneToBranchSide(Bone("31"), North));
  EXPECT_FALSE(board.AddBoneToBranchSide(Bone("31"), None));
  EXPECT_EQ(board.GetBones(), Bones("64,21"));
  EXPECT_THAT(time.TakeErrors(), ElementsAre(HasSubstr("invalid head Error 21 East 4 - 6 - null - null - "),
                                             HasSubstr("invalid head"), HasSubstr("play on NoBranch")));
}

}  // namespace
}  // namespace pelmar
