/*
 * Keeps a computer match as the saved game: an update overwrites it, completion deletes it, and a
 * fetch by id finds nothing.
 */
#include "solo/solo_match_repository.h"

#include "solo/solo_saved_game_manager.h"

namespace pelmar {

Task<> SoloMatchRepository::UpdateMatch(TopicMessageAIMatch match) { co_return _soloSavedGameManager.SaveGame(match); }

Task<> SoloMatchRepository::CompleteMatch(TopicMessageAIMatch) { co_return _soloSavedGameManager.DeleteSavedGame(); }

Task<Option<TopicMessageMultiplayerMatch>> SoloMatchRepository::FetchMultiplayerMatch(std::string) {
  co_return Nothing;
}

}  // namespace pelmar
