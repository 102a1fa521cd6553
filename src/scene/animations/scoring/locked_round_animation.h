#pragma once

#include <string>
#include <utility>

#include "scene/animations/scoring/end_round_animation.h"

namespace pelmar {

/// The end of a round in which nobody could play: both hands are shown, and a banner says who scored.
class LockedRoundAnimation : public EndRoundAnimation {
 public:
  LockedRoundAnimation(GameData gameData, bool isGoodGuy, std::string scoringPlayerName)
      : EndRoundAnimation(std::move(gameData), isGoodGuy), _scoringPlayerName(std::move(scoringPlayerName)) {}

 protected:
  void Animate() override;
  void OnCancel() override;

 private:
  Callback WhenRevealed(bool& finished);
  void ShowWhoScoredAnimation();
  void AnimateWhoScored(Callback completion);
  void AnimationCompleted();

  std::string _scoringPlayerName;
  bool _playerFinishedSequenceAnimation = false;
  bool _opponentFinishedSequenceAnimation = false;
  Callback _lockedRoundAnimationCompleted;
  Subscription _modalListener;
};

}  // namespace pelmar
