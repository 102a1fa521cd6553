/*
 * Posts a copy of the state without heads or board count, so later moves cannot alter what a
 * receiver reads.
 */
#include "rules/game_notification.h"

#include "rules/state/game_data_helper.h"

namespace pelmar {

void PostWithGameData(NotificationType type, const GameData& gameData) {
  NotificationCenter::Instance().PostNotification(type, GameDataHelper::Copy(gameData));
}

const GameData* GameDataOf(const Notification& notification) { return notification.UserInfoAs<GameData>(); }

}  // namespace pelmar
