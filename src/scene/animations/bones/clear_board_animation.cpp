/*
 * After a short pause, sets the board and boneyard counts to 0, refreshes the player's hand, puts
 * the boneyard's bones to rest at once and sweeps the board's bones away in staggered flights. The
 * animation completes when the whole sweep has ended.
 */
#include "scene/animations/bones/clear_board_animation.h"

#include <algorithm>

#include "scene/animations/bones/bone_move.h"
#include "scene/hud/game_stats_view.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hands/players_hand.h"

namespace pelmar {
namespace {

constexpr TimeSpan kPause = 100ms;
constexpr float kDelayPerBone = 0.1f;
constexpr float kSweepSeconds = 0.3f;

// Stays 0 when no arm holds a bone, so a bone on no arm then leaves without delay.
int LongestArm(const Board& board) {
  int longest = 0;
  board.ForEachBranch([&](const Branch& branch, BranchSide) { longest = std::max(longest, branch.Size()); });
  return longest;
}

}  // namespace

void ClearBoardAnimation::Run(GameViewRefs&) { _tasks.Start(ClearSoon()); }

Task<> ClearBoardAnimation::ClearSoon() {
  auto pause = Delay(kPause);
  co_await pause;
  // Once the board's bones go, there is nothing left to count until the next deal.
  Views().GameStatsView().SetBoardCount(0);
  Views().GameStatsView().SetBoneyardCount(0);
  Views().PlayerHand().UpdateWithGameData(&Data());
  for (const Bone bone : Data().Boneyard) {
    // A boneyard bone without a view is passed over, whereas the sweep counts on a view for each
    // bone of the board.
    if (BoneView* view = Views().BoneViews().BoneViewForBone(bone)) UpdateBoneViewWithoutAnimation(*view);
  }
  _tweens = SweepBoard().OnComplete(Completion()).Play();
}

Tween ClearBoardAnimation::SweepBoard() const {
  const Board& board = Data().Board;
  Tween sweep;
  board.ForEachBone([&](Bone bone, BranchSide side, int index) {
    // In an arm of 4, index 3 leaves at once and index 0 after 0.3 s. A bone on no arm waits for
    // the longest arm's full size, here 0.4 s, so it takes off after all the others.
    const int bonesBeyond = HasBranch(side) ? board.BranchOnSide(side).Size() - 1 - index : LongestArm(board);
    sweep.With(UpdateBoneViewWithAnimation(Views().BoneViews()[bone], kDelayPerBone * static_cast<float>(bonesBeyond)));
  });
  return sweep;
}

Tween ClearBoardAnimation::UpdateBoneViewWithAnimation(BoneView& boneView, float delay) const {
  // The scale changes on landing, so the bone keeps its size throughout the flight.
  const auto lieDown = [&boneView] { boneView.SetScale(GameLayout::BoneViewScale::GoodGuyHand); };
  return FlyToDealer(boneView, Views().DefaultBoneParent(), Tween(kSweepSeconds, Ease::SineIn))
      .After(delay)
      .OnComplete(lieDown);
}

void ClearBoardAnimation::UpdateBoneViewWithoutAnimation(BoneView& boneView) const {
  PutAtRest(boneView, Views().DefaultBoneParent());
}

}  // namespace pelmar
