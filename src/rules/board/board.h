#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/runtime/option.h"
#include "rules/board/branch_side.h"
#include "rules/board/head.h"
#include "rules/board/play.h"
#include "rules/bones/bone_list.h"

namespace pelmar {

/// The bones played in one round: the spinner at the centre, and a branch with its open end on each side.
class Board {
 public:
  /// The first bone played, until the first double takes its place.
  Bone Spinner = Bone::EmptySpinner;
  /// The Fives count of the open ends, as of the last `CalculateBoardCount`.
  int BoardCount = 0;

  /// Whether North and South open off a double spinner. A stored state does not say which variant it belongs to, so
  /// the game being played sets this for all boards.
  static bool UsesSpinner() { return _usesSpinner; }
  static void SetUsesSpinner(bool usesSpinner) { _usesSpinner = usesSpinner; }

  static constexpr std::array<BranchSide, kBranchCount> GetBranchSides() { return kWalkOrder; }
  static BranchSide OppositeBranchSide(BranchSide side);

  bool IsEmpty() const { return Spinner.IsEmptySpinner(); }
  bool AreEastWestPlayed() const;

  /// Fails for `Spinner` and `None`, which have no branch.
  Branch& BranchOnSide(BranchSide side) { return _branches.at(static_cast<std::size_t>(side)); }
  const Branch& BranchOnSide(BranchSide side) const { return _branches.at(static_cast<std::size_t>(side)); }
  /// The four branches in walk order.
  std::array<Branch, kBranchCount> BranchList() const;
  /// The spinner (its marker on an empty board), then the branches' bones in walk order, each once.
  BoneList GetBones() const;

  Option<Head> HeadAtBranchSide(BranchSide side) const;
  /// Ignored for a side that cannot hold a head.
  void SetHeadAtBranchSide(Head head, BranchSide side);
  /// Whether the head is a side of a double spinner on which nothing has been played.
  bool IsBareSideOfDouble(const Option<Head>& head) const;
  /// Whether any of the bones can be played.
  bool MatchBonesToHeads(const BoneList& bones) const;
  std::string HeadsDescription() const;

  template <typename Action>
  static void ForEachBranchSide(Action action) {
    for (BranchSide side : kWalkOrder) action(side);
  }

  /// Calls `action(branch, side)`.
  template <typename Action>
  void ForEachBranch(Action action) const {
    for (BranchSide side : kWalkOrder) action(BranchOnSide(side), side);
  }

  /// Calls `action(bone, side, index)`: for the spinner with index -1, then for each branch from the spinner outward.
  template <typename Action>
  void ForEachBone(Action action) const {
    if (!IsEmpty()) action(Spinner, BranchSide::Spinner, -1);
    ForEachBranch([&](const Branch& branch, BranchSide side) {
      for (int index = 0; index < branch.Size(); ++index) action(branch[index], side, index);
    });
  }

  /// Places a bone and tells whether it could. One that does not match its head is reported and placed all the same;
  /// only a side without an end to join takes nothing.
  bool AddBoneToBranchSide(Bone bone, BranchSide side);

  /// Rebuilds the heads from the spinner and the branches.
  void CalculateHeads();
  void CalculateBoardCount();
  /// The heads that make up the count.
  std::vector<Head> ListOfScoringHeads() const;
  /// The computer's estimate of the count after a play. It keeps the spinner's pips in the count when the play covers
  /// the spinner's last bare side, and takes off only one half of a double that the play covers.
  int BoardCountIfPlayMade(const Play& play);

  /// Leaves `BoardCount` as it is.
  void Clear();
  void ClearHeads() { _heads = {}; }
  void ClearBranches();

  /// The same bones without heads or a count.
  Board Clone() const;
  void CloneBranchesFrom(const Board& source) { _branches = source._branches; }

 private:
  void PlaceSpinner(Bone bone);
  void MakeSpinner(Bone bone, BranchSide side);
  Head HeadOfBareSide(BranchSide side) const;

  static inline bool _usesSpinner = false;

  std::array<Branch, kBranchCount> _branches;
  std::array<Option<Head>, kBranchCount> _heads;
};

}  // namespace pelmar
