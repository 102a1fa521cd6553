/*
 * Replays the events of a turn that lie beyond the step already shown, as notifications carrying
 * each event's game data. With current step 4 and events at steps 3 to 6, it posts 5 and 6 and
 * then a layout with the data of step 6.
 */
#include "match/receiving/game_turn_replayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logs/app_state_logger.h"
#include "rules/game_notification.h"
#include "rules/turns/game_event_type.h"
#include "rules/turns/game_turn_extensions.h"

namespace pelmar {

void GameTurnReplayer::ReplayTurn() const {
  // Also guards the back() call below: an empty turn has no new data, so it returns here.
  if (!HasNewData()) return;
  for (const auto& event : _gameTurn.GameEvents) {
    if (IsNew(event)) Replay(event);
  }
  PostWithGameData(NotificationType::LayoutGame, _gameTurn.GameEvents.back().GameData());
}

void GameTurnReplayer::ShowBonesOnBoard() const {
  // Empty when no event lies beyond the current step, and then nothing is posted.
  const auto first = GameTurnExtensions::FirstGameDataAfterStep(_gameTurn, _currentStep);
  if (first) PostWithGameData(NotificationType::ShowBonesOnBoardOperation, *first);
}

bool GameTurnReplayer::HasNewData() const {
  return std::ranges::any_of(_gameTurn.GameEvents, [this](const GameEvent& event) { return IsNew(event); });
}

void GameTurnReplayer::Replay(const GameEvent& event) const {
  if (_asl) _asl->Log(fmt::format("GTR: play step:{0}", event.GameData().Step));
  PostWithGameData(GameEventType::NotificationFromKey(event.EventKey), event.GameData());
}

}  // namespace pelmar
