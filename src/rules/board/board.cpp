/*
 * Keeps the bones played and the open ends they leave, and counts those ends for Fives. Placing a
 * bone updates the head of its side at once, while `CalculateHeads` rebuilds the heads by walking
 * the branches. Neither touches the count: `CalculateBoardCount` works it out from the heads, so
 * these must be current first. On an empty board it leaves the old count standing.
 */
#include "rules/board/board.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logs/remote.h"

namespace pelmar {

using enum BranchSide;

// Expects one of the four arms: East, 1, gives 3, West, and West gives 1 again.
BranchSide Board::OppositeBranchSide(BranchSide side) {
  constexpr int kHalfTurn = kBranchCount / 2;
  int number = static_cast<int>(side);
  return static_cast<BranchSide>(number >= kHalfTurn ? number - kHalfTurn : number + kHalfTurn);
}

bool Board::AreEastWestPlayed() const { return BranchOnSide(East).Any() && BranchOnSide(West).Any(); }

std::array<Branch, kBranchCount> Board::BranchList() const {
  std::array<Branch, kBranchCount> branches;
  std::ranges::transform(kWalkOrder, branches.begin(), [this](BranchSide side) { return BranchOnSide(side); });
  return branches;
}

BoneList Board::GetBones() const {
  BoneList bones{Spinner};
  // The walk passes the spinner first, which the list already holds, so the check drops it.
  ForEachBone([&](Bone bone, BranchSide, int) {
    if (!bones.Contains(bone)) bones.Add(bone);
  });
  return bones;
}

Option<Head> Board::HeadAtBranchSide(BranchSide side) const {
  return HasBranch(side) ? _heads[static_cast<std::size_t>(side)] : Nothing;
}

void Board::SetHeadAtBranchSide(Head head, BranchSide side) {
  if (HasBranch(side) && (_usesSpinner || !IsNorthOrSouth(side))) _heads[static_cast<std::size_t>(side)] = head;
}

bool Board::MatchBonesToHeads(const BoneList& bones) const {
  return std::ranges::any_of(bones, [this](Bone bone) {
    // A side without a head matches no bone.
    return std::ranges::any_of(_heads, [bone](const auto& head) { return bone.MatchesHead(head); });
  });
}

std::string Board::HeadsDescription() const {
  std::string description;
  for (BranchSide side : kWalkOrder) {
    auto head = HeadAtBranchSide(side);
    description += head ? fmt::format("{0} - ", head->Value) : "null - ";
  }
  return description;
}

bool Board::AddBoneToBranchSide(Bone bone, BranchSide side) {
  if (side == BranchSide::Spinner) {
    PlaceSpinner(bone);
    return true;
  }
  if (side == None) {
    Remote::Log(*this, "play on NoBranch", "");
    return false;
  }

  auto head = HeadAtBranchSide(side);
  if (!bone.MatchesHead(head)) {
    Remote::Log(*this, "invalid head", fmt::format("{0} {1} {2}", bone.Key(), ToString(side), HeadsDescription()));
  }
  if (!head && !bone.IsDouble()) return false;

  // The head is set before the spinner can change. If the bone then becomes the spinner, this head
  // already holds that double, and so reads as a bare side.
  SetHeadAtBranchSide(head.GetOrElse(Head{}).JoinedBy(bone), side);
  if (bone.IsDouble() && !Spinner.IsDouble()) {
    MakeSpinner(bone, side);
  } else {
    BranchOnSide(side).Add(bone);
  }
  return true;
}

void Board::PlaceSpinner(Bone bone) {
  Spinner = bone;
  for (BranchSide side : kWalkOrder) {
    // A first bone of 64 opens only East, with 6, and West, with 4.
    if (bone.IsDouble() || !IsNorthOrSouth(side)) SetHeadAtBranchSide(HeadOfBareSide(side), side);
  }
}

// The chain stays as it lies, but is now counted from the double at its end.
void Board::MakeSpinner(Bone bone, BranchSide side) {
  Branch& opposite = BranchOnSide(OppositeBranchSide(side));
  opposite.Insert(0, Spinner);
  // With spinner 64, 41 on West and 65 on East, a 11 played on West turns East into 41, 64, 65.
  // Each insertion at 0 pushes the earlier ones outward, so the old spinner has to go in before
  // these bones.
  for (Bone between : BranchOnSide(side)) opposite.Insert(0, between);
  BranchOnSide(side).Clear();

  Spinner = bone;
  for (BranchSide opened : {North, South}) SetHeadAtBranchSide(HeadOfBareSide(opened), opened);
}

Head Board::HeadOfBareSide(BranchSide side) const {
  return {side == East ? Spinner.TopValue() : Spinner.BottomValue(), Spinner};
}

bool Board::IsBareSideOfDouble(const Option<Head>& head) const {
  return head && Spinner.IsDouble() && head->Bone == Spinner;
}

void Board::CalculateHeads() {
  ClearHeads();
  if (IsEmpty()) return;
  ForEachBranch([this](const Branch& branch, BranchSide side) {
    if (IsNorthOrSouth(side) && !Spinner.IsDouble()) return;
    Head head = HeadOfBareSide(side);
    // With spinner 64 and 41 on West, the end there goes from 4 to 1.
    for (Bone bone : branch) head = head.JoinedBy(bone);
    SetHeadAtBranchSide(head, side);
  });
}

void Board::CalculateBoardCount() {
  if (IsEmpty()) return;
  BoardCount = 0;
  for (const Head& head : ListOfScoringHeads()) BoardCount += head.ValueTotal();
}

std::vector<Head> Board::ListOfScoringHeads() const {
  std::vector<Head> heads;
  if (IsEmpty()) return heads;
  heads.reserve(kBranchCount);
  for (BranchSide side : kWalkOrder) {
    if (auto head = HeadAtBranchSide(side); head && !IsBareSideOfDouble(head)) heads.push_back(*head);
  }
  // A double spinner counts once, for as long as it is an end of the East-West line.
  if (IsBareSideOfDouble(HeadAtBranchSide(East)) || IsBareSideOfDouble(HeadAtBranchSide(West))) {
    // A 66 alone counts 12. With 64 on East the count is 4 + 12 = 16, and once West is played too,
    // the 66 drops out.
    heads.push_back(HeadOfBareSide(East));
  }
  return heads;
}

// Brings `BoardCount` up to date as a side effect, from the heads as they stand. A 41 played on an
// end that shows 4 takes off 4 and adds 1.
int Board::BoardCountIfPlayMade(const Play& play) {
  CalculateBoardCount();
  auto head = HeadAtBranchSide(play.BranchSide);
  if (!head) return play.Bone.ValueTotal();
  int covered = IsBareSideOfDouble(head) ? 0 : head->Value;
  return BoardCount + head->JoinedBy(play.Bone).ValueTotal() - covered;
}

void Board::Clear() {
  Spinner = Bone::EmptySpinner;
  ClearHeads();
  ClearBranches();
}

void Board::ClearBranches() {
  for (Branch& branch : _branches) branch.Clear();
}

Board Board::Clone() const {
  Board clone;
  clone.Spinner = Spinner;
  clone.CloneBranchesFrom(*this);
  return clone;
}

}  // namespace pelmar
