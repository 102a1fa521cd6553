/*
 * Checks how the computer chooses its plays, from the strategy picked for each variant and level
 * to the numbers inside the search. Positions are loaded from coded text, where p is the spinner
 * or first bone, o the player's hand, a the computer's and y the boneyard. Strategies are mostly
 * asked directly on a game between two players, so that no computer moves in between; two tests
 * let a computer opponent play and read the posted story. The last tests work on snapshots alone,
 * without a game.
 */
#include <set>

#include "rules/computer/ai_strategy_factory.h"
#include "rules/computer/minimax_ai_strategy.h"
#include "rules/computer/random_ai_strategy.h"
#include "rules/computer/rules_based_ai_strategy.h"
#include "rules/computer/snapshot_values.h"
#include "rules/table.h"

namespace pelmar {
namespace {

using enum AIMatchDifficulty;
using enum MatchVariant;
using testing::ElementsAre;
using testing::HasSubstr;

class ComputerTest : public testing::Test {
 protected:
  /// A game that leaves the computer's position alone, for a strategy to look at.
  Game& Position(MatchVariant variant, std::string_view coded) {
    // Replaces the game of the call before, so a reference or strategy made from that one must no
    // longer be used.
    _game = AgainstPlayer(variant);
    Load(*_game, coded);
    return *_game;
  }

  /// Every play that the strategy comes up with in many tries, such as "41 West".
  static std::set<std::string> Choices(AIStrategy&& strategy) {
    std::set<std::string> choices;
    // Strategies may choose at random, so 100 tries gather what can come up. The set sorts the
    // plays, which is why the expected lists are in alphabetical order.
    for (int i = 0; i < 100; ++i) {
      if (auto play = strategy.BestPlay())
        choices.insert(play->Bone.Key() + " " + std::string(ToString(play->BranchSide)));
    }
    return choices;
  }

  // Declared before the game, so the clock is destroyed after it.
  VirtualTime _time;
  std::unique_ptr<Game> _game;
};

TEST_F(ComputerTest, EachLevelHasItsStrategy) {
  auto strategy = [&](MatchVariant variant, AIMatchDifficulty difficulty) {
    return AIStrategyFactory::Create(Position(variant, "r:1"), variant, difficulty)->ToString();
  };
  EXPECT_EQ(strategy(Fives, Three), "<RulesBasedAIStrategy> RandomPlayChance: 0");
  EXPECT_EQ(strategy(Draw, Two), "<RulesBasedAIStrategy> RandomPlayChance: 0.3");
  EXPECT_EQ(strategy(Block, Three), "<MinimaxAIStrategy> Depth: 2 Sample? True SampleRate: 0.1");
  EXPECT_THROW(strategy(Fives, AIMatchDifficulty(4)), InvalidOperationError);
  EXPECT_THROW(strategy(MatchVariant(-1), One), InvalidOperationError);
}

TEST_F(ComputerTest, ConsidersOneBareSideAndKeepsOffNorthAndSouthAtFirst) {
  EXPECT_THAT(Choices(RandomAIStrategy(Position(Fives, "p:44;a:41"))), ElementsAre("41 West"));
  // 21 fits the 2 on North, but East is still bare, so the strategy offers nothing. In the next
  // case both sides are covered and 41 may go North; South would be the same play and is left out.
  EXPECT_THAT(Choices(RandomAIStrategy(Position(Fives, "p:44;w:43;n:42;a:21"))), ElementsAre());
  EXPECT_THAT(Choices(RandomAIStrategy(Position(Fives, "p:44;w:43;e:42;a:41,32"))),
              ElementsAre("32 East", "32 West", "41 North"));
}

TEST_F(ComputerTest, TheRuleOfThumbScoresInFivesAndShedsWeightOtherwise) {
  auto best = [&](MatchVariant variant, const char* coded) {
    return Choices(RulesBasedAIStrategy(Position(variant, coded), 0));
  };
  // 61 on the 6 leaves 4 + 1 = 5, which scores. In the next case the ends come to 8 or 6, neither
  // scores, and both plays turn up.
  EXPECT_THAT(best(Fives, "p:64;a:61,66,42"), ElementsAre("61 East"));
  EXPECT_THAT(best(Fives, "p:64;a:62,42"), ElementsAre("42 West", "62 East"));
  // The double 11 goes before 65, although it weighs 2 against 11.
  EXPECT_THAT(best(Draw, "p:61;a:65,11"), ElementsAre("11 West"));
  EXPECT_THAT(best(Block, "p:65;a:51,63,54"), ElementsAre("63 East"));
}

TEST_F(ComputerTest, DrawsUntilABoneFitsAndPassesWhenNoneDoes) {
  // Either of 62 and 63 fits the 6, so one draw is enough. Neither 20 nor 30 does, so both are
  // drawn, in whatever order, before the pass.
  for (auto [boneyard, story] :
       {std::pair{"62,63", "BadGuyDrewFromBoneyard:1 BadGuyPlayedBone:2 NewTurn:3"},
        std::pair{"20,30", "BadGuyDrewFromBoneyard:1 BadGuyDrewFromBoneyard:2 BadGuyPassed:3 NewTurn:4"}}) {
    auto game = AgainstComputer(Draw, One);
    Load(*game, std::string("r:2;p:66;o:61;a:10;y:") + boneyard);
    Posts posts;
    game->GameDataUpdated();
    EXPECT_EQ(posts.Story(), story);
  }
}

TEST_F(ComputerTest, PlaysNorthOrSouthRatherThanPassForEver) {
  for (AIMatchDifficulty difficulty : {One, Four}) {
    auto game = AgainstComputer(Fives, difficulty);
    // After 10 on South both North and South end in 1, while West and the bare East want a 6,
    // which the computer does not hold. With East bare the arms are normally avoided, and the
    // boneyard has only spaces, so holding to that would mean a pass.
    Load(*game,
         "r:2;t:1;u:0;l:0;v:0;g:60;b:55;m:0;z:70;p:66;o:55,53,52,44,43,42,33,22,10;a:51,50,41,40,31,30,21,20,11,00;"
         "n:63,32,62,61;s:60;e:;w:65,54,64;y:XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX");
    Posts posts;
    game->PlayOnBranchSide(Bone("10"), BranchSide::South);
    EXPECT_THAT(posts.Story(), testing::ContainsRegex("NewTurn:7[23] BadGuyPlayedBone"));
  }
}

TEST_F(ComputerTest, TheSearchFallsBackOnASideThatItMayUse) {
  // 21 on North would score 10.
  Game& game = Position(Fives, "p:44;n:41;a:21,43;o:66,65");
  // North is refused because East and West are both bare, and an error is reported. The search
  // then settles for 43 on West.
  EXPECT_EQ(MinimaxAIStrategy(game, 1, false, 0).BestPlay(), (Play{Bone("43"), BranchSide::West}));
  EXPECT_THAT(_time.TakeErrors(), ElementsAre(HasSubstr("Bad Spinner Play Error EWPlayed:False")));
}

TEST_F(ComputerTest, TheSearchValuesEachMoveByTheBestReply) {
  struct Case {
    const char* Position;
    std::vector<int> Values;
  };
  // A value is the pips shed less the best reply: 65 is 11, and 11 - 10 = 1. A locked round adds
  // the difference, 8 + (8 - 2) = 14. Half of 15 hidden pips adds 8, so 11 becomes 19 and 2
  // becomes 10. Going out with 31 gives 4 + 10 = 14.
  const Case cases[] = {
      // 65 (11) is answered by 55 (10) rather than 51; 20 (2) has a single reply, which counts nothing.
      {"p:62;a:65,20;o:55,51,00", {1, 2}},
      // The opponent passes, which counts nothing.
      {"p:62;a:65,20;o:31", {11, 2}},
      // Either way 62 locks the round, with 8 pips against 2.
      {"p:66;w:60,20;a:62,11;o:44", {14, 14}},
      // The opponent must draw: half of 15 hidden pips.
      {"p:62;a:65,20;o:44;y:43", {19, 10}},
      // Going out on either end, with 12 pips taken to 10.
      {"p:65;e:61;w:53;a:31;o:66", {14, 14}},
  };
  for (const auto& [position, values] : cases) {
    // Without sampling the values are the same on each run, so they can be compared exactly.
    MinimaxAIStrategy strategy(Position(Draw, position), 2, false, 0);
    auto moves = strategy.GetMoves(strategy.GetSnapshot());
    strategy.CalculateValues(moves, strategy.GetSnapshot(), 0);
    std::vector<int> found;
    for (const SnapshotMove& move : moves) found.push_back(move.Value);
    EXPECT_EQ(found, values) << position;
  }
}

TEST(BoardSnapshot, CountsAsTheBoardDoes) {
  BoardSnapshot board;
  board.ApplyMove({Bone("55")}, true);
  EXPECT_EQ(board.ToString(), "Value:5 Bone:55 (10)");
  board.ApplyMove({Bone("52"), Head{5, Bone("55")}}, true);
  EXPECT_EQ(board.GetBoardCount(), 12);
  board.ApplyMove({Bone("53"), Head{5, Bone("55")}}, true);
  EXPECT_EQ(board.GetScore(), 5);

  for (bool isFives : {true, false}) {
    BoardSnapshot line;
    line.ApplyMove({Bone("64")}, isFives);
    line.ApplyMove({Bone("44"), Head{4, Bone("64")}}, isFives);
    EXPECT_EQ(line.Spinner, Bone("44"));
    // In Fives the spinner 44 opens its three free sides beside the 6, four heads in all;
    // otherwise just the side opposite is open.
    EXPECT_EQ(line.Heads.Size(), isFives ? 4 : 2);
  }
}

TEST(SnapshotValues, EstimateTheOpponentsHandFromTheHiddenBones) {
  GameSnapshot snapshot{.PlayerBones = {Bone("21")},
                        .HiddenBones = {Bone("66"), Bone("65"), Bone("64"), Bone("54")},
                        .NumberOpponentBones = 3,
                        .Board = {.Heads = {{5, Bone("50")}}}};
  // The four hidden bones hold 42 pips, 10.5 on average, which goes to the even 10 before it is
  // multiplied by the opponent's 3 bones. The player's own 21 takes off 3.
  EXPECT_EQ(SnapshotValues::GetLockedScore(snapshot), 10 * 3 - 3);
  EXPECT_EQ(SnapshotValues::GetBoneyardPenalty(snapshot), 4);  // 42 / 4 / 3 = 3.5, to the even neighbour.
  snapshot.PlayerBones = {};
  EXPECT_EQ(SnapshotValues::GetPlayerPelmarScore(snapshot), 30);  // 31.5 gives 32.
}

}  // namespace
}  // namespace pelmar
