#pragma once

#include <string>

#include "match/forms/topic_message_ai_match.h"

namespace pelmar {

/// Keeps the one saved game, as the JSON of its match form, in the plain preferences.
class SoloSavedGameManager {
 public:
  static constexpr const char* kKey = "SoloSavedGame";

  bool HasSavedGame() const;
  /// The stored text; empty when there is none.
  std::string GetSavedGame() const;
  /// Throws IoError when the game could not be stored.
  void SaveGame(const TopicMessageAIMatch& match);
  /// A text that cannot be read gives nothing, is reported on the console, and stays stored.
  Option<TopicMessageAIMatch> LoadGame() const;
  void DeleteSavedGame();
};

}  // namespace pelmar
