/*
 * Counts a label's number up to a total, one step a frame, in a task. The total is read again on
 * each pass, so a Set during the count moves the target.
 */
#include "scene/widgets/tally_animator.h"

#include <algorithm>
#include <cstdint>

#include "platform/runtime/frame_loop.h"

namespace pelmar {

void TallyAnimator::Set(int amount) {
  _total = amount;
  if (!_isAnimating) ShowValue(amount);
}

void TallyAnimator::Play(int amount) {
  if (_isAnimating) return;
  _total = amount;
  // FinishAnimation called from outside leaves the counting task suspended, and it must not wake
  // into the new count.
  _tasks.CancelAll();
  _tasks.Start(CountUp());
}

void TallyAnimator::ForceStopAnimation() {
  if (IsDestroyed()) return;
  _tasks.CancelAll();
  FinishAnimation();
}

void TallyAnimator::FinishAnimation() {
  _isAnimating = false;
  Set(_total);
}

Task<> TallyAnimator::CountUp() {
  _isAnimating = true;
  while (_currentValue < _total) {
    // Added in 64 bits, so that a total near the largest int cannot overflow the sum.
    ShowValue(static_cast<int>(std::min<std::int64_t>(std::int64_t{_currentValue} + Step(), _total)));
    auto frame = NextFrame();
    co_await frame;
  }
  FinishAnimation();
}

int TallyAnimator::Step() const {
  // At least one, or the count would stand still on a fast display.
  return std::max(1, static_cast<int>(FrameLoop::Current().UnscaledDeltaTime() * _animateSpeed));
}

void TallyAnimator::ShowValue(int value) {
  _currentValue = value;
  _tallyText.SetText(std::to_string(value));
}

}  // namespace pelmar
