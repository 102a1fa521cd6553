/*
 * Plays whole games with random moves and checks each posted state against the rules. A Posts made
 * before the game records its notifications, PlayOnAtRandom drives the game, and CheckGame then
 * walks through the record. A second test passes a game back and forth between two Game objects as
 * coded text, and a third starts from random coded states.
 */
#include <algorithm>

#include "rules/bones/bone_set.h"
#include "rules/table.h"
#include "support/random_player.h"

namespace pelmar {
namespace {

using enum AIMatchDifficulty;
using enum MatchVariant;
using GameDataHelper::Serialize;
using Type = NotificationType;

// The last test picks from this array and the next with Next(3) and Next(4), so an entry added
// here stays untried there until that number grows.
constexpr std::array kVariants{Fives, Draw, Block};
constexpr std::array kDifficulties{One, Two, Three, Four};

// Sorted, so that states with the same bones in different places compare equal.
BoneList BonesInPlay(const GameData& data) {
  BoneList bones = data.Boneyard.Where([](Bone bone) { return !bone.IsMarker(); });
  for (Bone bone : data.GoodGuy.Bones) bones.Add(bone);
  for (Bone bone : data.BadGuy.Bones) bones.Add(bone);
  data.Board.ForEachBone([&](Bone bone, BranchSide, int) { bones.Add(bone); });
  bones.Sort();
  return bones;
}

// Two hands of 7 make 14, so with an empty board the 14 places of the boneyard must all be markers
// in Block and all be bones otherwise.
void CheckDeal(const GameData& data, MatchVariant variant) {
  BoneList bones = BonesInPlay(data);
  EXPECT_EQ(std::ranges::adjacent_find(bones), bones.end());
  EXPECT_EQ(bones.Size(), variant == Block ? 14 : 28);
  EXPECT_EQ(data.Boneyard.Size(), 14);
  for (const BoneList& hand : {data.GoodGuy.Bones, data.BadGuy.Bones}) {
    EXPECT_EQ(hand.Size(), 7);
    EXPECT_LT(std::ranges::count_if(hand, &Bone::IsDouble), 4);
  }
}

void CheckTouchingPips(const Board& board, MatchVariant variant) {
  board.ForEachBranch([&](const Branch& branch, BranchSide side) {
    EXPECT_FALSE(branch.Any() && IsNorthOrSouth(side) && (variant != Fives || !board.Spinner.IsDouble()));
    // North and south take the bottom value as west does, since they may only hang on a double,
    // whose halves are equal.
    int open = side == BranchSide::East ? board.Spinner.TopValue() : board.Spinner.BottomValue();
    for (Bone bone : branch) {
      EXPECT_TRUE(bone.HasSuit(open));
      // The half that did not match lies open next: 43 on an open 4 leaves 7 - 4 = 3.
      open = bone.ValueTotal() - open;
    }
  });
}

bool IsAStep(Type type) {
  return type != Type::BoneyardScrambled && type != Type::BoneyardShouldHide && type != Type::BoneyardShouldShow;
}

void CheckGame(const std::vector<Posts::Post>& posts, MatchVariant variant) {
  BoneList dealt;
  int step = 0;
  for (const auto& [type, data] : posts) {
    std::string coded = Serialize(data);
    SCOPED_TRACE(ToString(type) + " " + coded);
    if (type == Type::HandDealt) {
      CheckDeal(data, variant);
      dealt = BonesInPlay(data);
    }
    bool isTableCleared = type == Type::GameOver && data.Board.IsEmpty();
    ASSERT_EQ(BonesInPlay(data), isTableCleared ? BoneList() : dealt);
    CheckTouchingPips(data.Board, variant);
    // The three types that are no step must repeat the number of the step before them.
    ASSERT_EQ(data.Step, IsAStep(type) ? ++step : step);
    ASSERT_EQ(GameData(coded, data.matchUUID).ToString(), data.ToString());
    ASSERT_EQ(Serialize(GameData(coded, data.matchUUID)), coded);
  }
  EXPECT_EQ(posts.back().Type, Type::GameOver);
}

TEST(WholeGames, KeepToTheRulesAtEveryStepAndEnd) {
  VirtualTime time;
  for (MatchVariant variant : kVariants) {
    for (AIMatchDifficulty difficulty : kDifficulties) {
      // A failed ASSERT in CheckGame returns from that function alone, so the loop asks HasFailure
      // before it starts another game.
      for (int played = 0; played < 5 && !HasFailure(); ++played) {
        Posts posts;
        auto game = AgainstComputer(variant, difficulty);
        game->NewGame();
        PlayOnAtRandom(*game);
        CheckGame(posts.All, variant);
      }
    }
  }
  EXPECT_THAT(time.TakeErrors(), testing::Each(testing::HasSubstr("Bad Spinner Play")));
}

TEST(WholeGames, TwoDevicesHandTheGameBackAndForthToItsEnd) {
  VirtualTime time;
  for (MatchVariant variant : kVariants) {
    for (int played = 0; played < 20; ++played) {
      Posts posts;
      auto mover = AgainstPlayer(variant);
      auto waiter = AgainstPlayer(variant);
      mover->NewGame();
      // Each pass starts with the turn handed over: the last post, seen from the other side, is
      // loaded into the waiter, which then becomes the mover.
      for (PlayOnAtRandom(*mover); !mover->GameData().IsOver; PlayOnAtRandom(*mover)) {
        ASSERT_EQ(posts.All.back().Type, Type::NewTurn);
        ASSERT_FALSE(posts.All.back().Data.IsGoodGuysTurn || posts.All.back().Data.IsAutoPlaying);
        Load(*waiter, Serialize(GameDataHelper::CopyWithSwappedPlayers(posts.All.back().Data)));
        waiter->GameDataUpdated();
        std::swap(mover, waiter);
      }
    }
  }
  EXPECT_THAT(time.TakeErrors(), testing::IsEmpty());
}

/// A state that parses, of bones picked without regard to the rules.
std::string Nonsense(Random& random) {
  auto bone = [&] { return BoneSet::Values()[random.Next(BoneSet::Count)].Key(); };
  std::string coded = "p:" + (random.Next(4) > 0 ? bone() : "");
  for (char key : std::string_view("rtulgb")) coded += fmt::format(";{}:{}", key, random.Next(-1, 3));
  for (char key : std::string_view("oansewy")) {
    // The first factor is 0 or 1, so about half of these lists are empty; the others have at most
    // 13 bones, and duplicates may occur.
    for (int count = random.Next(2) * random.Next(14); count > 0; --count) coded += fmt::format(";{}:{}", key, bone());
  }
  return coded;
}

TEST(WholeGames, GoOnSafelyFromNonsense) {
  VirtualTime time;
  Random random(7);
  for (int played = 0; played < 600; ++played) {
    std::string coded = Nonsense(random);
    auto game = AgainstComputer(kVariants[random.Next(3)], kDifficulties[random.Next(4)]);
    Load(*game, coded);
    ASSERT_NO_THROW(game->GameDataUpdated()) << coded;
    // With neither a bone in hand nor one on the board the player cannot open, so such a state
    // need only be taken without an exception.
    bool canOpen = game->GameData().GoodGuy.Bones.Any() || !game->GameData().Board.IsEmpty();
    if (!canOpen) continue;
    ASSERT_NO_THROW(PlayOnAtRandom(*game)) << coded;
    EXPECT_TRUE(game->GameData().IsOver) << coded;
  }
}

}  // namespace
}  // namespace pelmar
