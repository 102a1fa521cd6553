#pragma once

#include <queue>
#include <string>

#include "platform/runtime/task.h"
#include "services/emotes/emote_ui.h"

namespace pelmar {

/// Shows the emotes beside one player's panel, with their sounds, and spaces out the opponent's.
class PlayerEmoteUI : public EmoteUI {
 public:
  /// Seconds of game time.
  static constexpr float EmoteQueueCooldown = 2;

  explicit PlayerEmoteUI(bool isOpponent) : _isOpponent(isOpponent) {}

  /// Both give null, and do nothing, for an unknown key.
  Emote* ShowEmote(const std::string& key, bool isSending);
  Emote* TryShowEmote(const std::string& key) { return EmoteUI::ShowEmote(key); }

  /// Queues the emote, which only the opponent's display then shows.
  void ShowOpponentEmote(std::string key);

 private:
  Task<> ShowQueuedEmotes();

  bool _isOpponent;
  bool _isServingQueue = false;
  std::queue<std::string> _emoteQueue;
};

}  // namespace pelmar
