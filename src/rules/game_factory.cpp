/*
 * Picks the rules object by the match's runtime class and hands sole ownership to the caller; a
 * match that is neither of the two classes throws instead of giving null.
 */
#include "rules/game_factory.h"

#include "platform/runtime/errors.h"
#include "rules/computer/ai_game.h"
#include "rules/multiplayer_game.h"

namespace pelmar::GameFactory {

std::unique_ptr<Game> Create(const Match& match) {
  if (const auto* againstComputer = dynamic_cast<const AIMatch*>(&match)) {
    return std::make_unique<AIGame>(*againstComputer);
  }
  if (const auto* againstPlayer = dynamic_cast<const MultiplayerMatch*>(&match)) {
    return std::make_unique<MultiplayerGame>(*againstPlayer);
  }
  throw InvalidOperationError("invalid match type/type for game factory");
}

}  // namespace pelmar::GameFactory
