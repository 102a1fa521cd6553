/*
 * Lays a stored board out at once, then fades its bones in with a small overshoot in scale.
 * Building a tween already hides its bone, so none shows while it waits its turn. The spinner's
 * tween and those of the branches play as one set, and the end of that set completes the
 * animation.
 */
#include "scene/animations/bones/show_bones_on_board_animation.h"

#include "scene/animations/bones/bone_move.h"
#include "scene/views/board/board_layout.h"
#include "scene/views/board/board_view.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"
#include "scene/views/game_view_refs.h"

namespace pelmar {
namespace {

constexpr float kFirstHalfSeconds = 0.13f;
constexpr float kSecondHalfSeconds = 0.12f;
constexpr float kBranchDelay = 0.1f;
constexpr float kPerBoneDelay = 0.05f;
constexpr float kEndScale = GameLayout::BoneViewScale::Board;
constexpr float kStartScale = 0.9f * kEndScale;
constexpr float kMidScale = 1.05f * kEndScale;
constexpr float kStartTint = 0.3f;

}  // namespace

void ShowBonesOnBoardAnimation::Run(GameViewRefs& gameViewRefs) {
  BoardView& board = gameViewRefs.BoardView();
  BoardLayout::LayoutForGameData(Data(), gameViewRefs.BoneViews(), board.Center);
  board.ZoomBoardForGameData(Data(), /*animate=*/false);
  // An empty board has no spinner to look up, and nothing would fade.
  if (Data().Board.IsEmpty()) return Complete();
  _tweens = TweenBranches().With(TweenSpinner(0)).OnComplete(Completion()).Play();
}

Tween ShowBonesOnBoardAnimation::TweenSpinner(float delay) const {
  return AnimateBoneView(Views().BoneViews()[Data().Board.Spinner], delay);
}

Tween ShowBonesOnBoardAnimation::TweenBranches() const {
  Tween fades;
  Data().Board.ForEachBone([&](Bone bone, BranchSide side, int index) {
    // Bones of equal index on different branches appear together: index 3 waits 0.1 + 3 * 0.05 =
    // 0.25 seconds.
    const float delay = kBranchDelay + kPerBoneDelay * static_cast<float>(index);
    if (HasBranch(side)) fades.With(AnimateBoneView(Views().BoneViews()[bone], delay));
  });
  return fades;
}

Tween ShowBonesOnBoardAnimation::AnimateBoneView(BoneView& boneView, float delay) const {
  BoneMove::ToBoard(boneView, Views().BoardView().BoneParent()).MakeAtOnce(boneView);
  // The starting look is applied after the move, so that the move's own placement cannot replace
  // it.
  boneView.SetScale(kStartScale);
  boneView.SetPipsColor(kStartTint);
  boneView.SetAlpha(0);
  return Tween(kFirstHalfSeconds, Ease::CubicIn)
      .After(delay)
      .To(boneView.ScaleProperty(), kMidScale)
      .To(boneView.PipsColorProperty(), 1)
      .To(boneView.AlphaProperty(), 1)
      .Then(Tween(kSecondHalfSeconds, Ease::CubicOut).To(boneView.ScaleProperty(), kEndScale));
}

}  // namespace pelmar
