/*
 * Copies the emote fields out of a game settings state, so that the holder keeps a snapshot which
 * later changes to the settings do not alter. Without an argument, it takes them from the default
 * state.
 */
#pragma once

#include <string>

#include "services/settings/game_settings_state.h"

namespace pelmar {

/// The share of the settings that governs emotes.
struct EmotesSettings {
  EmotesSettings() : EmotesSettings(GameSettingsState::GetDefaultState()) {}
  explicit EmotesSettings(const GameSettingsState& state)
      : EnabledGlobal(state.EmotesEnabledGlobal),
        RateLimitCount(state.EmotesRateLimitCount),
        RateLimitTime(state.EmotesRateLimitTime),
        RateLimitResetTime(state.EmotesRateLimitResetTime),
        DisabledMessage(state.EmotesDisabledMessage),
        RateLimitMessage(state.EmotesRateLimitMessage) {}

  bool EnabledGlobal;
  // The numbers are copied without a range check, so a zero or a negative one reaches the reader.
  int RateLimitCount;
  int RateLimitTime;       ///< Seconds.
  int RateLimitResetTime;  ///< Seconds.
  std::string DisabledMessage;
  std::string RateLimitMessage;
};

}  // namespace pelmar
