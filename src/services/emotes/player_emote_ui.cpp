/*
 * Adds sounds to the emotes that are shown, and lets the opponent's queued ones appear one at a
 * time.
 */
#include "services/emotes/player_emote_ui.h"

#include "services/sound/audio_haptics.h"

namespace pelmar {

Emote* PlayerEmoteUI::ShowEmote(const std::string& key, bool isSending) {
  Emote* emote = TryShowEmote(key);
  if (emote) AudioHaptics::Play(isSending ? AudioHapticKey::EmoteSend : AudioHapticKey::EmoteReceive);
  return emote;
}

void PlayerEmoteUI::ShowOpponentEmote(std::string key) {
  _emoteQueue.push(std::move(key));
  // While the loop runs, a new key only joins the queue. A second loop would break the spacing.
  if (_isOpponent && !_isServingQueue) _tasks.Start(ShowQueuedEmotes());
}

Task<> PlayerEmoteUI::ShowQueuedEmotes() {
  _isServingQueue = true;
  while (!_emoteQueue.empty()) {
    ShowEmote(_emoteQueue.front(), /*isSending=*/false);
    _emoteQueue.pop();
    // Waits after the last emote too: one that arrives 0.5 seconds later is shown after the
    // remaining 1.5.
    auto cooldown = Delay(Seconds(EmoteQueueCooldown));
    co_await cooldown;
  }
  _isServingQueue = false;
}

}  // namespace pelmar
