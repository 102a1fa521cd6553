/*
 * Runs the end of a round: it reveals hands, shows the score, and sends the bones back to the
 * dealer. Each reveal takes a completion callback, so that steps can be chained. AnimateFinalScore
 * keeps its own callback and starts the scoring animation, whose halfway point launches both hands
 * towards the dealer. The scoring and the two flights then finish in any order, each setting a
 * flag, and the last one to finish calls the kept callback. A tap during the reveals speeds them
 * up and lengthens the stay afterwards.
 */
#include "scene/animations/scoring/end_round_animation.h"

#include "platform/ui/controls/button.h"
#include "scene/animations/bones/bone_move.h"
#include "scene/animations/scoring/hand_to_reveal_animation.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/views/board/board_view.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"
#include "scene/views/game_view_refs.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

constexpr float kHurriedSpeed = 4;
/// A hurried reveal stays this much longer, so that it can still be read.
constexpr float kHurriedLingerSeconds = 0.5f;

// Works on its own copy, so the hand kept in Data() stays in its order.
BoneList Sorted(BoneList bones) {
  bones.Sort();
  return bones;
}

BoneList Reversed(BoneList bones) {
  bones.Reverse();
  return bones;
}

HandToRevealAnimation RevealOf(GameViewRefs& views, BoneList bones) {
  return {views, std::move(bones), EndRoundAnimation::DelayAfterModalFadeAnimation,
          EndRoundAnimation::DelayPerBoneRevealAnimation};
}

}  // namespace

void EndRoundAnimation::Run(GameViewRefs&) {
  Setup();
  Animate();
}

// A cancel can come at any stage, so it stops all four flows and the scoring, whether or not they
// have begun.
void EndRoundAnimation::OnCancel() {
  DisableEndRoundTappableArea();
  Views().PlayerUIManager().CancelScoringAnimation();
  for (Playback* flow :
       {&_playerHandToRevealFlow, &_opponentHandToRevealFlow, &_playerHandToDealerFlow, &_opponentHandToDealerFlow})
    flow->Kill();
}

void EndRoundAnimation::AnimatePlayerHandToReveal(Callback completion) {
  EnableEndRoundTappableArea();
  const auto reveal = RevealOf(Views(), Sorted(Data().GoodGuy.Bones));
  _playerHandToRevealFlow = reveal.AnimatePlayer().OnComplete(std::move(completion)).Play();
}

void EndRoundAnimation::AnimateOpponentHandToReveal(Callback completion) {
  EnableEndRoundTappableArea();
  const auto reveal = RevealOf(Views(), Reversed(Sorted(Data().BadGuy.Bones)));
  _opponentHandToRevealFlow = reveal.AnimateOpponent().OnComplete(std::move(completion)).Play();
}

void EndRoundAnimation::AnimateFinalScore(Callback completion) {
  _allAnimationCompleted = std::move(completion);
  // What lies revealed is what is counted: the loser's hand, or both after a locked round.
  std::vector<Rect> counted;
  for (const BoneList* hand : {&Data().GoodGuy.Bones, &Data().BadGuy.Bones})
    for (const Bone& bone : *hand) counted.push_back(Views().BoneViews()[bone].Object().WorldBounds());
  // Both callbacks go through WhileRunning, so a late call from the manager after a cancel does
  // nothing.
  Views().PlayerUIManager().ShowScoringAnimation({
      .score = Data().MostRecentScore,
      .didGoodGuyScore = _isGoodGuy,
      .scoringAnimationCompleted = WhileRunning([this] { ScoringAnimationCompleted(); }),
      .scoringAnimationCompletedHalfWay = WhileRunning([this] { ClearBones(); }),
      .counted = std::move(counted),
      .room = Views().BoardView().Object().WorldBounds(),
  });
  AudioHaptics::Play(GetAudioHapticKey());
}

AudioHapticKey EndRoundAnimation::GetAudioHapticKey() const {
  return _isGoodGuy ? AudioHapticKey::RoundWon : AudioHapticKey::ScoreOpponent;
}

void EndRoundAnimation::ScoringAnimationCompleted() {
  _animatorCompleted = true;
  CheckAllAnimationsCompleted();
}

void EndRoundAnimation::ClearBones() {
  // From here the reveal is over, and a tap has nothing left to hurry.
  DisableEndRoundTappableArea();
  AnimateOpponentHandToDealer();
  AnimatePlayerHandToDealer();
}

// The bone that was revealed last leaves first in the player's hand, and last in the opponent's.
void EndRoundAnimation::AnimateOpponentHandToDealer() {
  _opponentHandToDealerFlow = HandToDealer(Sorted(Data().BadGuy.Bones), _opponentAnimationCompleted);
}

void EndRoundAnimation::AnimatePlayerHandToDealer() {
  _playerHandToDealerFlow = HandToDealer(Reversed(Sorted(Data().GoodGuy.Bones)), _playerAnimationCompleted);
}

// The flag is captured by reference and set when the flow ends, so it must outlive the flow; both
// callers pass a member.
Playback EndRoundAnimation::HandToDealer(const BoneList& bones, bool& arrived) {
  const float interval = DurationBoneToDealerAnimation * PaceForHand(bones.Size());
  // Bones overlap in flight when the pace is below 1: with a duration of 0.4 and a pace of 0.5,
  // they leave at 0, 0.2 and 0.4 seconds.
  Tween flow;
  // An empty hand has nothing to read, so it gets no linger.
  if (_speedUpAnimation && bones.Any()) flow.After(kHurriedLingerSeconds);
  for (int index = 0; index < bones.Size(); ++index)
    flow.Insert(interval * static_cast<float>(index), AnimateBoneToDealer(Views().BoneViews()[bones[index]]));
  const auto report = [this, &arrived] {
    arrived = true;
    CheckAllAnimationsCompleted();
  };
  return flow.OnComplete(report).Play();
}

Tween EndRoundAnimation::AnimateBoneToDealer(BoneView& boneView) const {
  return FlyToDealer(boneView, Views().DefaultBoneParent(), Tween(DurationBoneToDealerAnimation, Ease::CubicIn))
      .To(boneView.ScaleProperty(), GameLayout::BoneViewScale::GoodGuyHand);
}

void EndRoundAnimation::CheckAllAnimationsCompleted() {
  // Each of the three reports runs this check, and only the last finds every flag set.
  if (_animatorCompleted && _playerAnimationCompleted && _opponentAnimationCompleted) _allAnimationCompleted();
}

void EndRoundAnimation::EnableEndRoundTappableArea() {
  Button& area = Views().EndRoundTappableAreaButton();
  area.Object().SetActive(true);
  _tap = area.Clicked.Subscribe([this] { SpeedUpEndRoundAnimation(); });
}

void EndRoundAnimation::DisableEndRoundTappableArea() {
  Views().EndRoundTappableAreaButton().Object().SetActive(false);
  _tap.Dispose();
}

void EndRoundAnimation::SpeedUpEndRoundAnimation() {
  // The flag outlasts this tap: HandToDealer reads it later to add the linger.
  _speedUpAnimation = true;
  DisableEndRoundTappableArea();
  _playerHandToRevealFlow.SpeedUp(kHurriedSpeed);
  _opponentHandToRevealFlow.SpeedUp(kHurriedSpeed);
}

}  // namespace pelmar
