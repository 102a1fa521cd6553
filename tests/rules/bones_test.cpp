/*
 * Checks single bones, the full set and the lists that hold them, down to which copies a removal
 * takes. A space, written XX, is a bone value of its own that marks an empty place, so sorting,
 * searching and scrambling each have a rule for it.
 */
#include <algorithm>
#include <set>

#include "rules/bones/bone_set.h"
#include "rules/list_extensions.h"
#include "rules/table.h"

namespace pelmar {
namespace {

TEST(Bone, ReadsItsKeyAndRefusesOthers) {
  EXPECT_EQ(Bone("64").ToVerboseString(), "(64) 6:4 Dbl:False,-1 Spinner:False Boneyard:False");
  EXPECT_EQ(Bone("33").DoubleValue(), 3);
  EXPECT_EQ(Bone("XX"), Bone::BoneyardSpace);
  EXPECT_NE(Bone::EmptySpinner, Bone::BoneyardSpace);
  for (const char* key : {"", "7", "70", "6x", "640"}) EXPECT_THROW(Bone{key}, ArgumentError) << key;
}

// A head remembers the bone that made it: 33 fits the 3 of 53, but not the 3 that another double
// leaves open.
TEST(Bone, ADoubleJoinsAnythingOfItsSuitButADouble) {
  EXPECT_TRUE(Bone("33").MatchesHead(Head{3, Bone("53")}));
  EXPECT_FALSE(Bone("33").MatchesHead(Head{3, Bone("33")}));
  EXPECT_TRUE(Bone("31").MatchesHead(Head{3, Bone("33")}));
  EXPECT_FALSE(Bone("51").MatchesHead(Head{3, Bone("53")}));
  EXPECT_FALSE(Bone("51").MatchesHead(Nothing));
}

TEST(BoneSet, HoldsEachBoneOnceWithItsHigherHalfOnTop) {
  std::set<std::string> keys;
  for (Bone bone : BoneSet::Values()) keys.insert(BoneSet::Item(bone.Key()).Key());
  // Seven suits, 0 to 6, give 7 * 8 / 2 = 28 bones, doubles included.
  EXPECT_EQ(keys.size(), 28u);
  EXPECT_EQ(BoneSet::Values()[4], Bone("21"));
  EXPECT_THROW(BoneSet::Item("46"), ArgumentError);
}

TEST(BoneList, SortsHighestFirstAndSpacesLast) {
  auto bones = Bones("XX,00,55,60,XX,66,54");
  EXPECT_FALSE(bones.Contains(Bone::BoneyardSpace));
  // IndexOf finds a space although Contains denies it, so the two cannot stand in for each other.
  EXPECT_EQ(bones.IndexOf(Bone::BoneyardSpace), 0);
  bones.Sort();
  EXPECT_EQ(bones.ToString(), "66 | 60 | 55 | 54 | 00 | XX | XX");
}

TEST(Boneyard, KeepsItsSpacesWhereTheyAre) {
  VirtualTime time;
  auto boneyard = Bones<Boneyard>("10,XX,20,XX,30");
  std::set<std::string> orders;
  for (int i = 0; i < 100; ++i) {
    boneyard.Scramble();
    orders.insert(boneyard.ToString());
  }
  // Three bones in fixed slots have 3! = 6 orders, and 100 scrambles are enough to meet them all.
  // The dots in the pattern stand for the separators.
  EXPECT_THAT(orders, testing::AllOf(testing::SizeIs(6),
                                     testing::Each(testing::MatchesRegex("[123]0...XX...[123]0...XX...[123]0"))));

  // Slots -1 and 5 lie outside and are ignored; 0 and 4 become spaces, so slot 2 is the one left
  // to draw from and the size stays 5.
  for (int slot : {-1, 0, 4, 5}) boneyard.RemoveAtIndex(slot);
  EXPECT_EQ(boneyard.IndexOfRandomBone(), 2);
  boneyard.RemoveAtIndex(2);
  EXPECT_EQ(boneyard.IndexOfRandomBone(), -1);
  EXPECT_EQ(boneyard.Size(), 5);
}

TEST(ListExtensions, RemovesOneElementForEachObject) {
  std::vector list{1, 2, 1, 3, 1};
  // Each listed object takes away the first match still there: two of the three 1s go, the last
  // stays, and 4 has nothing to remove.
  ListExtensions::RemoveObjectsInList(list, std::vector{1, 4, 1});
  EXPECT_THAT(list, testing::ElementsAre(2, 3, 1));
}

}  // namespace
}  // namespace pelmar
