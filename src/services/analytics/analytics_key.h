/*
 * Holds the texts that usage events are sent under. The text is what leaves the game, so a
 * constant can be renamed freely, while a changed text reports under a new name.
 */
#pragma once

/// The names of usage events, of their parameters, and of some values.
namespace pelmar::AnalyticsKey {

inline constexpr const char* MatchCompletedCasual = "match_completed_casual";
inline constexpr const char* MatchCompletedBlitz = "match_completed_blitz";
inline constexpr const char* MatchCompletedAI = "match_completed_ai";
inline constexpr const char* MatchResignedCasual = "match_resigned_casual";
inline constexpr const char* MatchResignedBlitz = "match_resigned_blitz";

inline constexpr const char* EmoteDrawerOpened = "emote_drawer_opened";
inline constexpr const char* EmoteSent = "emote_sent";
// This constant and the next say Emotes, but their texts have the singular.
inline constexpr const char* EmotesEnabled = "emote_enabled";
inline constexpr const char* EmotesDisabled = "emote_disabled";
inline constexpr const char* EmoteSpamLimit = "emote_spam_limit";
inline constexpr const char* EmoteKey = "emote_key";

inline constexpr const char* SettingsHaptics = "settings_haptics";
inline constexpr const char* SoloGameStart = "solo_game_start";
inline constexpr const char* SoloGameContinue = "solo_game_continue";
inline constexpr const char* SoloGameComplete = "solo_game_complete";
inline constexpr const char* SoloGetMultiplayer = "solo_get_multiplayer";

// GetParamsForMatch writes this for every match, as the type's text followed by "Match", which is
// none of the three short values below.
inline constexpr const char* MatchType = "match_type";
inline constexpr const char* MatchTypeClassic = "classic";
inline constexpr const char* MatchTypeBlitz = "blitz";
inline constexpr const char* MatchTypeAI = "ai";
inline constexpr const char* MatchVariant = "match_variant";
inline constexpr const char* MatchWinScore = "match_win_score";
// GetParamsForMatch adds this only when the match is an AIMatch.
inline constexpr const char* MatchDifficulty = "match_difficulty";
inline constexpr const char* MatchDetail = "match_detail";
inline constexpr const char* MatchDetailWin = "win";
inline constexpr const char* MatchDetailLoss = "loss";

}  // namespace pelmar::AnalyticsKey
