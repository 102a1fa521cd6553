/*
 * Stores one game under a single preferences key, so a save replaces the one before. HasSavedGame
 * tests for the key alone; whether the text can be read shows only in LoadGame.
 */
#include "solo/solo_saved_game_manager.h"

#include <nlohmann/json.hpp>

#include "platform/device/storage/preferences.h"
#include "platform/runtime/console.h"

namespace pelmar {

bool SoloSavedGameManager::HasSavedGame() const { return Preferences::Current().HasKey(kKey); }

std::string SoloSavedGameManager::GetSavedGame() const { return Preferences::Current().GetString(kKey); }

void SoloSavedGameManager::SaveGame(const TopicMessageAIMatch& match) {
  Preferences::Current().SetString(kKey, match.ToString());
}

Option<TopicMessageAIMatch> SoloSavedGameManager::LoadGame() const {
  // Returns early so that having no game is not reported as a parse error.
  if (!HasSavedGame()) return Nothing;
  try {
    return TopicMessageAIMatch::FromJson(ParseJson(GetSavedGame()));
  } catch (const std::exception& error) {
    Console::LogError(Describe(error));
    return Nothing;
  }
}

void SoloSavedGameManager::DeleteSavedGame() { Preferences::Current().DeleteKey(kKey); }

}  // namespace pelmar
