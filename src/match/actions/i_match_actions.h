#pragma once

#include "core/records/platform_client_rect.h"
#include "platform/runtime/time.h"

namespace pelmar {

/// What the player can ask for besides a move.
enum class MatchAction {
  ExitGame,
  MuteOpponent,
  RematchAI,
  RematchCasual,
  DeclineRematchCasual,
  PlayAgainBlitz,
  ResignMultiplayer,
  DeleteAIMatch,
  DeleteEndedMultiplayerMatch,
  ShowShare,
  ShowChat,
  ShowStatsVsOpponent,
};

/// What the buttons of the table and of the game-over modal do, which differs by edition.
class IMatchActions {
 public:
  /// After an action, every other is dropped for this long.
  static constexpr TimeSpan kThrottleWindow = 1s;

  virtual ~IMatchActions() = default;

  /// Where the host should anchor its share sheet.
  virtual void SetShareButtonRect(const PlatformClientRect& rect) = 0;
  virtual void DoAction(MatchAction action) = 0;
};

}  // namespace pelmar
