/*
 * Starts a highlight through the animator's parameters and holds the caller's completion until the
 * clip's event or Stop releases it.
 */
#include "scene/views/bones/bone_highlight_ui_animator.h"

#include <utility>

#include "platform/ui/animation/animator.h"

namespace pelmar {

void BoneHighlightUIAnimator::Play(Type type, std::function<void()> completion) {
  // Replaces a completion that is still waiting, without running it.
  _stateCompletion = std::move(completion);
  // Is set before the trigger, so that the trigger finds the right state.
  _animator.SetInteger(kStateName, static_cast<int>(type));
  _animator.SetTrigger(kShowStateName);
}

void BoneHighlightUIAnimator::Stop() {
  _animator.StopPlayback();
  SendCompletionHandler();
}

void BoneHighlightUIAnimator::SendCompletionHandler() {
  // The field is emptied before the call, so a second end event finds nothing and the completion
  // itself may start a new highlight.
  if (const auto completion = std::exchange(_stateCompletion, nullptr)) completion();
}

}  // namespace pelmar
