/*
 * When the game-over modal announces itself, the uuid of the current match is sent to the
 * repository, provided that the match is a multiplayer one.
 */
#include "scene/trackers/match_end_acknowledger.h"

#include "core/logs/remote.h"
#include "core/records/multiplayer_match.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "match/repository/i_match_repository.h"
#include "scene/hud/game_over/game_over_modal_manager.h"

namespace pelmar {

void MatchEndAcknowledger::Start() {
  _modalWillShow = GameOverModalManager::WillShow().Subscribe([this] { Acknowledge(); });
}

void MatchEndAcknowledger::Acknowledge() {
  MatchExtensions::WhereMultiplayer(_currentMatch.Match()).IfSomething([this](const MultiplayerMatchPtr& match) {
    _tasks.Start(_matchRepo.AcknowledgeMatchEnd(match->Uuid));
    // A match that is not over is acknowledged all the same; this only reports it.
    if (!MatchExtensions::IsMatchOver(*match)) Remote::Log(*this, "AcknowledgeMatchEnd on active match", match->Uuid);
  });
}

}  // namespace pelmar
