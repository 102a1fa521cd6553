/*
 * Reveals both hands at once and goes on when the second of them is done, whichever that is. A
 * score above zero first brings up the banner, whose end leads to the final score; otherwise the
 * final score follows directly. Either way `Completion()` is handed to `AnimateFinalScore`.
 */
#include "scene/animations/scoring/locked_round_animation.h"

#include "scene/hud/banners/locked_round_modal.h"
#include "scene/views/game_view_refs.h"

namespace pelmar {

void LockedRoundAnimation::Animate() {
  AnimatePlayerHandToReveal(WhenRevealed(_playerFinishedSequenceAnimation));
  AnimateOpponentHandToReveal(WhenRevealed(_opponentFinishedSequenceAnimation));
}

EndRoundAnimation::Callback LockedRoundAnimation::WhenRevealed(bool& finished) {
  return [this, &finished] {
    finished = true;
    ShowWhoScoredAnimation();
  };
}

void LockedRoundAnimation::ShowWhoScoredAnimation() {
  // The first hand to finish stops here; the second finds both flags set.
  if (!_playerFinishedSequenceAnimation || !_opponentFinishedSequenceAnimation) return;
  const auto announce = [this] { AnimateFinalScore(Completion()); };
  if (Data().MostRecentScore <= 0) return announce();
  AnimateWhoScored(announce);
}

void LockedRoundAnimation::AnimateWhoScored(Callback completion) {
  LockedRoundModal& modal = Views().LockedRoundModal();
  _modalListener = modal.AnimationCompleted.Subscribe([this] { AnimationCompleted(); });
  _lockedRoundAnimationCompleted = std::move(completion);
  modal.SetWhoScoredName(_scoringPlayerName);
  modal.Show();
}

void LockedRoundAnimation::AnimationCompleted() {
  _modalListener.Dispose();
  // The field is emptied before the call, so the stored callback can't be run twice.
  std::exchange(_lockedRoundAnimationCompleted, nullptr)();
}

void LockedRoundAnimation::OnCancel() {
  EndRoundAnimation::OnCancel();
  _modalListener.Dispose();
  Views().LockedRoundModal().Hide();
}

}  // namespace pelmar
