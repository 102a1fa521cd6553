/*
 * Works out who opens a round, finds the highest bone of a hand and lets one state take over
 * another. NewGame resets the counters and scores while ResetGame clears the bones, and neither
 * does the other's part. Heads and board count are derived from the board, so CalculateAll has to
 * follow whenever a stored or copied position is taken in.
 */
#include "rules/state/game_data.h"

#include <utility>

#include <fmt/format.h>

#include "platform/runtime/bool_text.h"
#include "rules/bones/bone_set.h"

namespace pelmar {
namespace {

/// The first in hand order wins a tie.
Option<Bone> Heaviest(const BoneList& hand, bool amongDoubles) {
  Option<Bone> heaviest;
  for (Bone bone : hand) {
    if (bone.IsDouble() == amongDoubles && (!heaviest || bone.ValueTotal() > heaviest->ValueTotal())) heaviest = bone;
  }
  return heaviest;
}

std::string Describe(const Board& board, BranchSide side) {
  auto head = board.HeadAtBranchSide(side);
  const Branch& branch = board.BranchOnSide(side);
  return fmt::format("{0} ({1}) - Head: {2}\n\t{3}\n", ToString(side), branch.Count(),
                     head ? std::to_string(head->Value) : "null", branch.ToString());
}

std::string Describe(std::string_view name, const BoneList& bones) {
  return fmt::format("{0} ({1})\n\t{2}\n", name, bones.Count(), bones.ToString());
}

}  // namespace

void GameData::NewGame() {
  Board.BoardCount = GoodGuy.Score = BadGuy.Score = Step = 0;
  Round = 1;
  IsOver = false;
}

void GameData::ResetGame() {
  Board.Clear();
  Boneyard.Clear();
  GoodGuy.Bones.Clear();
  BadGuy.Bones.Clear();
}

void GameData::DetermineFirstPlayerByHighestBone() {
  auto rank = [](const GamePlayer& player) {
    Bone highest = HighestBoneForPlayer(player);
    return std::pair(highest.IsDouble(), highest.ValueTotal());
  };
  // Pairs compare the double flag first and the total second: a 1-1 gives (true, 2) and beats a
  // 6-5 with (false, 11). With equal pairs, such as 6-3 against 5-4, the strict comparison gives
  // the turn to BadGuy.
  IsGoodGuysTurn = rank(GoodGuy) > rank(BadGuy);
}

Bone GameData::HighestBoneForPlayer(const GamePlayer& player) {
  if (auto highestDouble = HighestDoubleForPlayer(player)) return *highestDouble;
  return HighestNonDoubleForPlayer(player).GetOrElse(Bone::EmptySpinner);
}

Option<Bone> GameData::HighestDoubleForPlayer(const GamePlayer& player) {
  return Heaviest(player.Bones, /*amongDoubles=*/true);
}

Option<Bone> GameData::HighestNonDoubleForPlayer(const GamePlayer& player) {
  return Heaviest(player.Bones, /*amongDoubles=*/false);
}

void GameData::FormatWithGameData(const GameData& otherGameData) {
  // The new state is completed in a local copy before it replaces this one. A copy that throws
  // therefore leaves the live state untouched, and passing this same object in works too.
  GameData taken = otherGameData;
  taken.matchUUID = std::move(matchUUID);
  taken.IsAutoPlaying = IsAutoPlaying;
  *this = std::move(taken);
}

void GameData::CalculateAll() {
  Board.CalculateHeads();
  Board.CalculateBoardCount();
}

// Tests each bone of the set against both hands, the boneyard and the board, so the result follows
// the order of the set and not that of the deal. It is empty when every bone lies in one of those
// places.
BoneList GameData::GetUnusedBones() const {
  BoneList played = Board.GetBones();
  BoneList unused;
  for (Bone bone : BoneSet::Values()) {
    bool held = GoodGuy.Bones.Contains(bone) || BadGuy.Bones.Contains(bone);
    if (!held && !Boneyard.Contains(bone) && !played.Contains(bone)) unused.Add(bone);
  }
  return unused;
}

// Player1 is GoodGuy and Player2 is BadGuy. A side without a head prints "null".
std::string GameData::ToString() const {
  std::string text = fmt::format(
      "Step:{0}\nIsGoodGuysTurn:{1}\nDidGoodGuyStartThisRound:{2}\nIsLocked:{3}\nIsAutoPlaying:{4}\nRound:{5}\n"
      "IsOver:{6}\nSpinner:{7}\nMatch:{8}\n",
      Step, BoolText(IsGoodGuysTurn), BoolText(DidGoodGuyStartThisRound), BoolText(gameLocked), BoolText(IsAutoPlaying),
      Round, BoolText(IsOver), Board.Spinner.Key(), matchUUID);
  for (auto side : {BranchSide::North, BranchSide::East, BranchSide::South, BranchSide::West}) {
    text += Describe(Board, side);
  }
  return text + Describe("Player1", GoodGuy.Bones) + Describe("Player2", BadGuy.Bones) + Describe("Boneyard", Boneyard);
}

}  // namespace pelmar
