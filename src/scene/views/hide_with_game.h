#pragma once

#include "core/notifications/notification_center.h"

namespace pelmar {

/// Hides the view whenever the game is cleared from the table, so that the next one does not start behind it.
template <class View>
View& HideWithGame(View& view) {
  const auto hide = [&view](const Notification&) { view.Hide(); };
  view.Keep(NotificationCenter::Instance().AddListener(hide, NotificationType::ClearGame));
  return view;
}

}  // namespace pelmar
