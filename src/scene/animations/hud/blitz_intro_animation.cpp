/*
 * Shows the blitz intro and waits for its completion event; without an intro UI, or if Show
 * returns false, it completes at once, and the notification is posted all the same.
 */
#include "scene/animations/hud/blitz_intro_animation.h"

#include "core/logs/remote.h"
#include "core/notifications/notification_center.h"
#include "scene/hud/blitz/blitz_intro_ui.h"
#include "scene/views/game_view_refs.h"

namespace pelmar {

void BlitzIntroAnimation::Run(GameViewRefs& gameViewRefs) {
  _introUI = gameViewRefs.BlitzIntroUI();
  if (!_introUI) return Complete();
  // Subscribed before Show, so that an immediate end is not missed.
  _subscriptions += _introUI->AnimationCompleted.Subscribe(Completion());
  if (_introUI->Show()) return;
  Remote::Log(*this, "Already showing", "");
  Complete();
}

void BlitzIntroAnimation::OnCancel() {
  if (_introUI) _introUI->Hide();
}

void BlitzIntroAnimation::OnComplete() {
  NotificationCenter::Instance().PostNotification(NotificationType::BlitzIntroComplete);
}

}  // namespace pelmar
