/*
 * Works out where and how large the bones of a hand are shown at a round's end, and builds the
 * tween that takes them there. The constructor settles rows, columns, scale and starting delay
 * from the number of bones, and the flows for either side just read them. Building a flow already
 * moves the bone views to their reveal parent, so build one only when it is about to be played.
 */
#include "scene/animations/scoring/hand_to_reveal_animation.h"

#include <algorithm>
#include <utility>

#include "scene/animations/bones/opponents_hand.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/sorting_layers.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

constexpr int kMostBonesAtFullPace = 4;
constexpr int kMostBonesInOneRow = 8;
constexpr float kBonePadding = 25;
constexpr float kMaxScale = 1;
constexpr float kSlotWidth = GameLayout::kHandBoneWidth + kBonePadding;
/// The screen keeps room for this many more columns, as a margin.
constexpr int kSpareColumns = 2;
/// Each of two rows may take this share of the board's height.
constexpr float kRowShareOfBoard = 0.2f;
constexpr float kPullOutSeconds = 0.2f;

}  // namespace

// Eight bones give 4 / 8 = 0.5, so pace times count stays at four for larger hands. An empty hand
// gives 1 without dividing.
float PaceForHand(int count) {
  return count > kMostBonesAtFullPace ? kMostBonesAtFullPace / static_cast<float>(count) : 1;
}

// The initialisers read fields set before them, in the order the header declares them:
// `FittingScale` needs `_rows` and `_cols`, which need `_count`. Nine bones make two rows of (9 +
// 1) / 2 = 5 columns.
HandToRevealAnimation::HandToRevealAnimation(GameViewRefs& gameViewRefs, BoneList bones, float startDelay,
                                             float timePerBone)
    : _gameViewRefs(gameViewRefs),
      _bones(std::move(bones)),
      _count(_bones.Size()),
      _rows(_count > kMostBonesInOneRow ? 2 : 1),
      _cols((_count + _rows - 1) / _rows),
      _scale(FittingScale()),
      _startDelay(startDelay * PaceForHand(_count)),
      _timePerBone(timePerBone) {}

float HandToRevealAnimation::FittingScale() const {
  // An empty hand has no columns, but the spare ones keep the divisor above zero.
  const float columnWidth = GameLayout::ScreenWidth() / static_cast<float>(_cols + kSpareColumns);
  const float scale = std::min(columnWidth / kSlotWidth, kMaxScale);
  const float rowHeight = GameLayout::BoardSize.y * kRowShareOfBoard;
  const bool isTooHigh = _rows > 1 && 2 * GameLayout::kHandBoneWidth * scale > rowHeight;
  return isTooHigh ? rowHeight / (2 * kSlotWidth) : scale;
}

HandToRevealAnimation::Cell HandToRevealAnimation::ColumnAndRow(int index) const {
  // With nine bones in five columns, index 4 is column 5 of row 1, and index 5 is column 1 of row
  // 2.
  return index < _cols ? Cell{index + 1, 1} : Cell{index + 1 - _cols, 2};
}

Vec2 HandToRevealAnimation::RevealPosition(int index) const {
  const auto [column, row] = ColumnAndRow(index);
  const float pitch = kSlotWidth + kBonePadding;
  // Centres the columns on zero: five lie at -2 to 2, four at -1.5 to 1.5.
  const float columnsFromMiddle = static_cast<float>(column) - static_cast<float>(_cols + 1) / 2;
  return Vec2(pitch * columnsFromMiddle, kSlotWidth + 2 * pitch * static_cast<float>(row - 1)) * _scale;
}

Tween HandToRevealAnimation::AnimatePlayer() const {
  Tween flow;
  for (int index = 0; index < _count; ++index) {
    BoneView& view = _gameViewRefs.BoneViews()[_bones[index]];
    view.UpdateToParentPosition(_gameViewRefs.PlayerRevealParent(), /*setScaleToDefault=*/false);
    flow.Insert(Delay(index), AnimateBoneToBoard(view, RevealPosition(index), _scale, index));
  }
  return flow;
}

Tween HandToRevealAnimation::AnimateOpponent() const {
  Tween flow;
  for (int turn = 0; turn < _count; ++turn) {
    // Slot and place run opposite ways: of five bones, turn 0 takes the one at index 4 to the
    // first place. The negative y below puts the rows on the other side of the hand.
    const int index = _count - 1 - turn;
    BoneView& view = _gameViewRefs.BoneViews()[_bones[index]];
    SetToOpponentBone(view, index);
    const Tween reveal = AnimateBoneToBoard(view, RevealPosition(turn) * Vec2(1, -1), _scale, index);
    flow.Insert(Delay(turn), GetOpponentBoneAnimatingOut(view, index).Then(reveal));
  }
  return flow;
}

void HandToRevealAnimation::SetToOpponentBone(BoneView& boneView, int index) const {
  boneView.UpdateToParentPosition(_gameViewRefs.OpponentRevealParent(), /*setScaleToDefault=*/false);
  OpponentsHand(_gameViewRefs, _count).PutOverSlot(boneView, index);
}

Tween HandToRevealAnimation::GetOpponentBoneAnimatingOut(BoneView& boneView, int index) const {
  return OpponentsHand(_gameViewRefs, _count).PullOut(boneView, index, kPullOutSeconds);
}

Tween HandToRevealAnimation::AnimateBoneToBoard(BoneView& boneView, Vec2 toPosition, float scale, int index) const {
  // Runs when the bone's own tween starts, so a bone still waiting for its delay stays as it was.
  const auto turnOver = [&boneView] {
    AudioHaptics::Play(AudioHapticKey::BoneUp);
    boneView.SetOrientation(Orientation::TopUp);
    boneView.SetFacing(BoneView::FacingMode::FaceUp);
    boneView.SetShadow(BoneView::ShadowMode::AboveBoard);
    boneView.SetEdgeContrastActive(false);
  };
  return Tween(_timePerBone, Ease::SineOut)
      .To(boneView.PositionProperty(), toPosition)
      .To(boneView.ScaleProperty(), scale)
      .OnStart(turnOver)
      .OnComplete([&boneView, index] { boneView.SetLayerAndDepth(SortingLayer::kDraggedBone, index); });
}

}  // namespace pelmar
