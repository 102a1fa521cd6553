/*
 * Brings the table into line with a game state, area by area as the flags ask. Each area works out
 * a BoneMove per bone and hands it to Move, which skips it when already made, makes it at once
 * when not animated, or else adds its flight to _moves. Run then plays the collected flights
 * together, and Finish tidies both hands before completing.
 */
#include "scene/animations/bones/layout_game_animation.h"

#include <cmath>

#include "scene/animations/bones/opponents_hand.h"
#include "scene/views/board/board_layout.h"
#include "scene/views/board/board_view.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hands/bad_guy_bone_position.h"
#include "scene/views/hands/players_hand.h"

namespace pelmar {
namespace {

constexpr int kNoBone = -1;
constexpr float kPullOutSeconds = 0.25f;
/// No slot of the opponent's hand lies further above or below another.
constexpr float kArrivalDistance = 40;

}  // namespace

void LayoutGameAnimation::Run(GameViewRefs&) {
  if (Has(LayoutFlags::All)) PutAwayUnusedBones();
  if (Has(LayoutFlags::GoodGuy)) LayoutGoodGuy();
  // Goes before the opponent's hand: TakeFromOpponent first sets the kept bones on the slots of
  // the longer row, and LayoutBadGuy then closes them up from there.
  if (Has(LayoutFlags::Board)) LayoutBoard();
  if (Has(LayoutFlags::BadGuy)) LayoutBadGuy();
  if (Has(LayoutFlags::Boneyard)) LayoutBoneyard();
  // Without a flight there is no tween to call Finish, so completion is given here.
  if (_moves.Duration() == 0) return Complete();
  _tweens = _moves.OnComplete([this] { Finish(); }).Play();
}

void LayoutGameAnimation::Finish() {
  // A drawn bone flew to the last slot; now the bones take their slots in the hand's own order.
  const BoneList& bones = Data().BadGuy.Bones;
  OpponentsHand(Views(), bones.Size()).PutOnSlots(bones);
  // The strip may have been scrolled while its bones were on their way.
  if (Has(LayoutFlags::GoodGuy)) Views().PlayerHand().Layout();
  Complete();
}

/// In Block an earlier round leaves such bones on the table when its end was never shown here.
void LayoutGameAnimation::PutAwayUnusedBones() const {
  for (Bone bone : Data().GetUnusedBones()) PutAtRest(Views().BoneViews()[bone], Views().DefaultBoneParent());
}

void LayoutGameAnimation::LayoutGoodGuy() {
  PlayersHand& hand = Views().PlayerHand();
  const BoneList& bones = Data().GoodGuy.Bones;
  // Looked up before the hand gets the new data, so that the answer is about the strip as it was.
  const int drawn = FirstBoneNewToTheStrip();
  hand.UpdateWithGameData(&Data());
  if (drawn != kNoBone) hand.SetScrollPositionToSeeBoneViewAtPosition(drawn);
  for (int index = 0; index < bones.Size(); ++index) {
    Move(Views().BoneViews()[bones[index]],
         {.Parent = hand.BonesParent(),
          .Placement = hand.PlacementForBoneViewAtIndex(index),
          .Sound = index == drawn ? AudioHapticKey::BoneToHand : AudioHapticKey::None});
  }
}

// When several bones are new, the first alone is scrolled into view and gets the sound.
int LayoutGameAnimation::FirstBoneNewToTheStrip() const {
  const BoneList& bones = Data().GoodGuy.Bones;
  for (int index = 0; index < bones.Size(); ++index) {
    if (!Views().PlayerHand().Contains(Views().BoneViews()[bones[index]])) return index;
  }
  return kNoBone;
}

void LayoutGameAnimation::LayoutBoard() {
  BoardView& board = Views().BoardView();
  // ToBoard reads its target off the view, so the layout has to run before the loop.
  BoardLayout::LayoutForGameData(Data(), Views().BoneViews(), board.Center);
  Data().Board.ForEachBone([&](Bone bone, BranchSide, int) {
    BoneView& view = Views().BoneViews()[bone];
    BoneMove move = BoneMove::ToBoard(view, board.BoneParent());
    if (view.IsChildOf(Views().OpponentHand())) TakeFromOpponent(view, move);
    Move(view, std::move(move));
  });
  board.ZoomBoardForGameData(Data(), _animated);
}

/// Whichever bone was played, it is seen to leave from the last slot.
void LayoutGameAnimation::TakeFromOpponent(BoneView& view, BoneMove& move) const {
  const BoneList& kept = Data().BadGuy.Bones;
  // The state no longer counts the played bone, so the row gets one slot more. With 6 kept there
  // are 7 slots, and the played bone takes index 6, the last.
  const OpponentsHand hand(Views(), kept.Size() + 1);
  hand.PutOnSlots(kept);
  hand.PutOnSlot(view, kept.Size());
  move.Before = hand.PullOut(view, kept.Size(), kPullOutSeconds);
  move.Before.OnComplete([&view] { view.SetFacing(BoneView::FacingMode::FaceUp); });
  move.Sound = AudioHapticKey::BoneToBoardOpponent;
}

void LayoutGameAnimation::LayoutBadGuy() {
  const BoneList bones = OpponentsBonesInRowOrder();
  const OpponentsHand hand(Views(), bones.Size());
  for (int index = 0; index < bones.Size(); ++index) {
    BoneView& view = Views().BoneViews()[bones[index]];
    const bool isArriving = IsArriving(view, index);
    // In a hand of more than one row, bones that are already there are put on their slots at once
    // instead of gliding between rows.
    if (!isArriving && bones.Size() > BadGuyBonePosition::kBonesPerRow) hand.PutOnSlot(view, index);
    Move(view, isArriving ? hand.MoveInFromBelow(view, index) : hand.MoveToSlot(index));
  }
}

bool LayoutGameAnimation::IsArriving(const BoneView& view, int index) const {
  const Vec2 slot = OpponentsHand(Views(), Data().BadGuy.Bones.Size()).Slot(index).position;
  // With a slot at height 100, a bone at 130 belongs to the hand already and one at 150 is
  // arriving. When not animated, no bone counts as arriving.
  return _animated && std::abs(view.Position().y - slot.y) > kArrivalDistance;
}

/// A drawn bone goes last, so that its slot says nothing of its pips.
BoneList LayoutGameAnimation::OpponentsBonesInRowOrder() const {
  BoneList bones = Data().BadGuy.Bones;
  for (int index = 0; index < bones.Size(); ++index) {
    const Bone bone = bones[index];
    if (!IsArriving(Views().BoneViews()[bone], index)) continue;
    bones.Remove(bone);
    bones.Add(bone);
    // Only the first arriving bone is moved, and the loop must stop there because the list has
    // shifted under its index. If the second of three arrives, the order becomes first, third,
    // second.
    break;
  }
  return bones;
}

void LayoutGameAnimation::LayoutBoneyard() {
  for (int slot = 0; slot < Data().Boneyard.Size(); ++slot) {
    BoneView* view = Views().BoneViews().BoneViewForBone(Data().Boneyard[slot]);
    // A bone without a view is skipped, but its slot still counts, so the others keep their
    // places.
    if (view != nullptr) Move(*view, BoneMove::ToBoneyard(slot, Views().BoneyardParent()));
  }
}

void LayoutGameAnimation::Move(BoneView& view, BoneMove move) {
  // Comes before IsMade, or a bone just passing its target would count as lying there and then fly
  // on.
  StopTweens(view.Object());
  if (move.IsMade(view)) return view.SetLayerAndDepth(move.Placement.sortingLayer, move.Placement.depth);
  if (!_animated) return move.MakeAtOnce(view);
  // A bone that stays under the same parent moves silently unless the flag is set; one from
  // another parent keeps its sound.
  if (view.IsChildOf(move.Parent) && !_playSoundForDroppedBone) move.Sound = AudioHapticKey::None;
  // Off for the flight only; Settle sets it as the move wants on landing.
  view.SetEdgeContrastActive(false);
  _moves.With(move.Animate(view));
}

}  // namespace pelmar
