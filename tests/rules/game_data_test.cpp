/*
 * Checks the state of a game and its coded text, a list of fields such as "r:1;t:0" that is read
 * into a GameData and written back by Serialize. The reader forgives unknown fields and missing
 * bones, but throws on text that cannot be a game state. Copies, swaps and takeovers are compared
 * through that same text.
 */
#include "rules/table.h"

namespace pelmar {
namespace {

using GameDataHelper::Serialize;

// Must stay exactly as Serialize writes it, because a test compares the two. Its 28 bones each
// occur once: 1 on the table, 6 and 7 in the hands, 14 in the boneyard.
constexpr const char* kExample =
    "r:1;t:0;u:1;l:0;v:0;g:10;b:0;m:10;z:4;p:55;o:64,61,42,31,20,10;a:63,62,53,43,33,21,00;n:;s:;e:;w:;"
    "y:41,66,30,52,11,65,44,22,60,50,32,54,40,51";

TEST(GameData, TheHighestBoneStarts) {
  struct Case {
    const char* Hands;
    bool GoodGuyStarts;
  };
  // A double beats any other bone, even 00 against 65. Without doubles the pips decide, 10 for 64
  // against 9 for 54; at 9 each, 63 does not win the start from 54.
  for (auto [hands, goodGuyStarts] : {Case{"o:10,66;a:55", true}, Case{"o:00;a:65", true}, Case{"o:65;a:21,00", false},
                                      Case{"o:10,64;a:54", true}, Case{"o:63;a:54", false}}) {
    GameData data(hands, "m1");
    data.DetermineFirstPlayerByHighestBone();
    EXPECT_EQ(data.IsGoodGuysTurn, goodGuyStarts) << hands;
  }
  EXPECT_EQ(GameData::HighestBoneForPlayer({Bones("10,63,54")}), Bone("63"));
}

TEST(GameData, ACopyHasNoHeadsUntilTheyAreWorkedOut) {
  GameData data;
  data.Board = BoardOf("55 52E");
  GameData copy = GameDataHelper::Copy(data);
  EXPECT_EQ(copy.Board.BoardCount, 0);
  EXPECT_FALSE(copy.Board.HeadAtBranchSide(BranchSide::East));
  // Heads and count are not carried over by a copy, so this has to run before either is used.
  copy.CalculateAll();
  EXPECT_EQ(copy.Board.BoardCount, 12);
  EXPECT_EQ(copy.ToString(), data.ToString());
}

TEST(GameData, SwapsPlayers) {
  GameData data("r:2;t:1;u:0;g:5;b:20;o:10;a:66,21", "m1");
  // The turn and the start of the round change sides along with scores and hands.
  EXPECT_EQ(Serialize(GameDataHelper::CopyWithSwappedPlayers(data)),
            "r:2;t:0;u:1;l:0;v:0;g:20;b:5;m:0;z:0;p:;o:66,21;a:10;n:;s:;e:;w:;y:");
}

TEST(GameData, TakesOverAPositionButKeepsItsOwnMatch) {
  GameData live("r:9;o:11", "mine");
  live.IsAutoPlaying = true;
  live.FormatWithGameData(GameData(kExample, "theirs"));
  EXPECT_EQ(Serialize(live), kExample);
  EXPECT_EQ(live.matchUUID, "mine");
  EXPECT_TRUE(live.IsAutoPlaying);
}

TEST(CodedState, PutsEachItemInItsField) {
  GameData data(kExample, "m1");
  EXPECT_EQ(std::tuple(data.Round, data.GoodGuy.Score, data.BadGuy.Score, data.MostRecentScore, data.Step),
            std::tuple(1, 10, 0, 10, 4));
  EXPECT_TRUE(data.DidGoodGuyStartThisRound && !data.IsGoodGuysTurn);
  EXPECT_EQ(data.GoodGuy.Bones, Bones("64,61,42,31,20,10"));
  // Bones are listed spinner first, then West, East, North and South, not in the order of the
  // text.
  EXPECT_EQ(GameData("p:55;n:51;s:52;e:53;w:54", "m1").Board.GetBones(), Bones("55,54,53,51,52"));
}

TEST(CodedState, ReadsLeniently) {
  VirtualTime time;
  GameData data("q:1;x;v:2;g:1;g=-7;o:10,46;o:10;p:66;n:66;p:99", "m1");
  // A repeated number replaces the earlier one, so g ends at -7, while a repeated hand adds to it,
  // giving 10 twice. The unknown 46 is dropped, and the unknown spinner 99 leaves 66 in place.
  EXPECT_EQ(Serialize(data), "r:0;t:0;u:0;l:0;v:1;g:-7;b:0;m:0;z:0;p:66;o:10,10;a:;n:66;s:;e:;w:;y:");
  EXPECT_THAT(time.TakeLines(), testing::ElementsAre("MISSING BONE KEY: 46  10,46", "MISSING SPINNER KEY: 99"));
  EXPECT_TRUE(GameData("p:66;p:", "m1").Board.IsEmpty());
  EXPECT_TRUE(GameData("r:1", "m1").Board.IsEmpty());
}

TEST(CodedState, RefusesWhatIsNoGameState) {
  std::string longHand = "o:10";
  // Makes 29 bones, one more than a set has.
  for (int i = 0; i < 28; ++i) longHand += ",10";
  for (const std::string& coded :
       std::vector<std::string>{"", "r:1;", "r:1;;t:1", "r:one", "t:1x", "g:99999999999", "z:2147483647", "o:XX",
                                longHand, std::string(kExample) + ",XX"}) {
    EXPECT_THROW(GameData(coded, "m1"), FormatError) << coded;
  }
}

}  // namespace
}  // namespace pelmar
