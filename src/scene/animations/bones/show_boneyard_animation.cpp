/*
 * Toggles the boneyard panel and waits for its completion event, or completes immediately if
 * nothing changes.
 */
#include "scene/animations/bones/show_boneyard_animation.h"

#include "scene/views/boneyard/boneyard_view.h"
#include "scene/views/game_view_refs.h"

namespace pelmar {

void ShowBoneyardAnimation::Run(GameViewRefs& gameViewRefs) {
  BoneyardView& boneyard = gameViewRefs.BoneyardView();
  if (boneyard.IsShowing() == _shouldShowBoneyard) return Complete();
  // Subscribed first, lest the panel finish within the call.
  _subscriptions += boneyard.AnimationCompleted.Subscribe(Completion());
  _shouldShowBoneyard ? boneyard.Show() : boneyard.Hide();
}

}  // namespace pelmar
