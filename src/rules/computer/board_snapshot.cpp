/*
 * Keeps the spinner and the open ends up to date as the search lays bones, and counts the pips on
 * those ends. ApplyMove sends a move without a head to the opening case and any other to the
 * joining case.
 */
#include "rules/computer/board_snapshot.h"

#include <fmt/format.h>

#include "platform/runtime/errors.h"
#include "rules/game.h"

namespace pelmar {
namespace {

/// The ends of a board that is a plain line.
constexpr int kEndsOfALine = 2;

}  // namespace

HeadList BoardSnapshot::DistinctHeads() const {
  HeadList distinct;
  for (const Head& head : Heads) distinct.AddIfNew(head);
  return distinct;
}

HeadList BoardSnapshot::ScoringHeads() const {
  HeadList distinct = DistinctHeads();
  if (distinct.Size() <= kEndsOfALine) return distinct;
  HeadList scoring;
  for (const Head& head : distinct) {
    // Heads still on the spinner drop out here. Up to two distinct heads, the early return above
    // keeps them in the count.
    if (head.Bone != Spinner) scoring.Add(head);
  }
  return scoring;
}

int BoardSnapshot::GetBoardCount() const {
  int count = 0;
  for (const Head& head : ScoringHeads()) count += head.ValueTotal();
  return count;
}

int BoardSnapshot::GetScore() const { return Game::PointsForCount(GetBoardCount()); }

void BoardSnapshot::ApplyMove(const SnapshotMove& move, bool isFivesVariant) {
  if (move.Head) {
    ApplyNonSpinnerMove(move.Bone, *move.Head, isFivesVariant);
  } else {
    ApplySpinnerMove(move.Bone);
  }
}

void BoardSnapshot::ApplySpinnerMove(Bone bone) {
  if (Heads.Any()) throw InvalidOperationError("Heads.Length > 0");
  Head top{bone.TopValue(), bone};
  Head bottom{bone.BottomValue(), bone};
  // A double opens four equal heads, while a 6-4 opens two, one for the 6 and one for the 4.
  Heads = bone.IsDouble() ? HeadList{top, top, top, top} : HeadList{top, bottom};
  Spinner = bone;
}

void BoardSnapshot::ApplyNonSpinnerMove(Bone bone, Head joined, bool isFivesVariant) {
  bool becomesSpinner = bone.IsDouble() && Heads.Size() == kEndsOfALine;
  Head opened = joined.JoinedBy(bone);
  // Takes out only one of several equal heads, so the other bare sides of a spinner stay open.
  Heads.Remove(joined);
  Heads.Add(opened);
  if (!becomesSpinner) return;

  // In Fives the new spinner brings the ends from two to four: the far end of the line and three
  // equal heads.
  Spinner = bone;
  while (isFivesVariant && Heads.Size() < kBranchCount) Heads.Add(opened);
}

std::string BoardSnapshot::ToString() const {
  std::string text;
  for (const Head& head : DistinctHeads()) text += head.ToString() + " ";
  return text + fmt::format("({0})", GetBoardCount());
}

}  // namespace pelmar
