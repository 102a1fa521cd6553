#pragma once

#include <functional>
#include <utility>

#include "platform/ui/animation/tween.h"
#include "scene/animations/data_dependent_game_animation.h"
#include "services/sound/audio_haptic_key.h"

namespace pelmar {

class BoneView;

/// The end of a round: the bones left in the hands are shown, the score is announced, and they fly back to the dealer.
/// A tap hurries the showing.
class EndRoundAnimation : public DataDependentGameAnimation {
 public:
  static constexpr float DelayAfterModalFadeAnimation = 0.2f;
  static constexpr float DelayPerBoneRevealAnimation = 0.22f;
  static constexpr float DurationBoneToDealerAnimation = 0.2f;

  AudioHapticKey GetAudioHapticKey() const;

 protected:
  using Callback = std::function<void()>;

  /// `isGoodGuy` says who won the round or scored in it.
  EndRoundAnimation(GameData gameData, bool isGoodGuy)
      : DataDependentGameAnimation(std::move(gameData)), _isGoodGuy(isGoodGuy) {}

  void Run(GameViewRefs& gameViewRefs) final;
  void OnCancel() override;

  virtual void Setup() {}
  virtual void Animate() = 0;

  void AnimatePlayerHandToReveal(Callback completion);
  void AnimateOpponentHandToReveal(Callback completion);
  /// `completion` runs when the score has been announced and both hands have reached the dealer.
  void AnimateFinalScore(Callback completion);

  const bool _isGoodGuy;

 private:
  void ScoringAnimationCompleted();
  void ClearBones();
  void AnimateOpponentHandToDealer();
  void AnimatePlayerHandToDealer();
  /// Sets `arrived` when the last bone is there.
  Playback HandToDealer(const BoneList& bones, bool& arrived);
  Tween AnimateBoneToDealer(BoneView& boneView) const;
  void CheckAllAnimationsCompleted();

  void EnableEndRoundTappableArea();
  void DisableEndRoundTappableArea();
  void SpeedUpEndRoundAnimation();

  Playback _playerHandToRevealFlow;
  Playback _opponentHandToRevealFlow;
  Playback _playerHandToDealerFlow;
  Playback _opponentHandToDealerFlow;
  bool _speedUpAnimation = false;
  bool _animatorCompleted = false;
  bool _playerAnimationCompleted = false;
  bool _opponentAnimationCompleted = false;
  Callback _allAnimationCompleted;
  Subscription _tap;
};

}  // namespace pelmar
