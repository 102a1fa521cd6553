#pragma once

#include <string>

#include "rules/board/branch_side.h"
#include "rules/computer/fixed_list.h"
#include "rules/computer/snapshot_move.h"

namespace pelmar {

using HeadList = FixedList<Head, kBranchCount>;

/// A board as the search sees it: only the spinner and the open ends, which belong to no side.
struct BoardSnapshot {
  Bone Spinner;
  HeadList Heads;

  HeadList DistinctHeads() const;
  /// With three distinct ends or more, the spinner is covered on both sides and no longer counts.
  HeadList ScoringHeads() const;
  int GetBoardCount() const;
  /// What the count scores in Fives.
  int GetScore() const;

  void ApplyMove(const SnapshotMove& move, bool isFivesVariant);

  std::string ToString() const;

 private:
  void ApplySpinnerMove(Bone bone);
  void ApplyNonSpinnerMove(Bone bone, Head joined, bool isFivesVariant);
};

}  // namespace pelmar
