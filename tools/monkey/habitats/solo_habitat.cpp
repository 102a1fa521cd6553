/*
 * Taps its way through the menus to the solo table, and reads the state of the game from the save
 * that the client keeps.
 */
#include "monkey/habitats/solo_habitat.h"

#include <nlohmann/json.hpp>

#include "match/forms/match_conversion.h"
#include "rules/turns/game_turn_extensions.h"
#include "solo/solo_saved_game_manager.h"

namespace pelmar {

bool SoloHabitat::LeadToTable(const Screen& screen) {
  // Leaving is confirmed only when the match is over, so a running game is kept.
  if (screen.Offers("confirm-exit")) return TapFirst(screen, {IsMatchOver() ? "confirm-exit" : "cancel-exit"});
  // The lowest target, so that games end.
  if (screen.Offers("start")) TapFirst(screen, {"score-0"});
  const auto variant = AnyOf(std::array{"fives", "draw", "block"}, _random);
  return TapFirst(screen, {"close-bridge", "close-rules", "continue", "start", "back", variant});
}

Option<GameData> SoloHabitat::PublishedState() {
  const auto saved = Client().Get(SoloSavedGameManager::kKey);
  if (!saved) return Nothing;
  const auto form = TopicMessageAIMatch::FromJson(ParseJson(*saved));
  return GameTurnExtensions::LatestGameData(MatchConversion::GetGameTurn(form, ""));
}

bool SoloHabitat::IsMatchOver() {
  const auto state = PublishedState();
  // A missing save counts as over, so there is then no game to keep.
  return !state || state->IsOver;
}

}  // namespace pelmar
