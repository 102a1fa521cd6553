#pragma once

/// \file
/// Notifications that carry a game state. The notification centre itself knows nothing of games.

#include "core/notifications/notification_center.h"
#include "rules/state/game_data.h"

namespace pelmar {

/// Posts a notification with a copy of the state.
void PostWithGameData(NotificationType type, const GameData& gameData);

/// The state that a notification carries, or null. It lives as long as the notification.
const GameData* GameDataOf(const Notification& notification);

}  // namespace pelmar
