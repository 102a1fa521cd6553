/*
 * Translates requests about the match into messages for the host. Each public method picks a
 * topic, a key and what the message carries: a match uuid, a data form, both or neither. All of
 * them end in Send, which puts these on the bus and returns nothing, so a caller can't learn from
 * here whether the host acted. Rematches and playing again go to the match topic, the rest to the
 * game UI topic.
 */
#include "match/actions/game_ui_repository.h"

#include <nlohmann/json.hpp>

#include "core/host/i_topic_message_bus.h"
#include "match/forms/match_conversion.h"
#include "match/match_extensions.h"

namespace pelmar {
namespace {

using MatchConversion::ToTopicMessageMatch;
using Topics::kGameUI;
using Topics::kMatch;

// Tries the AI form first, then the multiplayer one. The Nothing passed to either conversion
// stands in the turn's place, which keeps the turn out of the form. Only the AI form is given the
// local user's uuid.
Data FormWithoutTurn(const Option<MatchPtr>& match, const std::string& localUserUuid) {
  const auto ai = MatchExtensions::WhereAI(match);
  if (ai) return ToTopicMessageMatch(**ai, Nothing, localUserUuid).ToData();
  const auto multiplayer = MatchExtensions::WhereMultiplayer(match);
  // Thrown while the arguments of Send are still being worked out, so no MATCH_LOADED goes out for
  // a match of neither kind.
  if (!multiplayer) throw InvalidOperationError("Invalid match type");
  return ToTopicMessageMatch(**multiplayer, Nothing).ToData();
}

}  // namespace

void GameUIRepository::ExitGame() { Send(kGameUI, "EXIT_GAME"); }

void GameUIRepository::MatchLoaded(const Option<MatchPtr>& match, const std::string& localUserUuid) {
  Send(kGameUI, "MATCH_LOADED", MatchExtensions::GetMatchUuid(match), FormWithoutTurn(match, localUserUuid));
}

void GameUIRepository::Update(bool showNextGameCell, bool showInterstitial, bool showRateUs) {
  const Data data({{"show_next_game_cell", showNextGameCell},
                   {"show_interstitial", showInterstitial},
                   {"show_rate_us", showRateUs}});
  // The flags concern the host's own display, so the message names no match.
  Send(kGameUI, "UPDATE", "", data);
}

void GameUIRepository::PromptDeleteAIMatch(const AIMatch& aiMatch) {
  Send(kGameUI, "PROMPT_DELETE_AI_MATCH", aiMatch.Uuid);
}

void GameUIRepository::PromptResignMultiplayerMatch(const MultiplayerMatch& mpMatch) {
  Send(kGameUI, "PROMPT_RESIGN", mpMatch.Uuid);
}

void GameUIRepository::DeleteEndedMultiplayerMatch(const MultiplayerMatch& mpMatch) {
  // The key asks the host to prompt; nothing is deleted on this side.
  Send(kGameUI, "PROMPT_DELETE_MULTIPLAYER_MATCH", mpMatch.Uuid);
}

// Identifies the opponent by the user's data, and leaves the match uuid empty.
void GameUIRepository::PromptMuteOpponent(const User& user) { Send(kGameUI, "PROMPT_MUTE", "", user.ToData()); }

void GameUIRepository::ShowChat() { Send(kGameUI, "SHOW_CHAT"); }

void GameUIRepository::ShowEmotes() { Send(kGameUI, "SHOW_EMOTES"); }

void GameUIRepository::ShowStatsVsOpponent(const MultiplayerMatch& mpMatch) {
  Send(kGameUI, "SHOW_OPPONENT_STATS", mpMatch.Uuid);
}

void GameUIRepository::ShowShare(const std::string& matchUuid, const std::string& message,
                                 const PlatformClientRect& shareButtonRect) {
  // The rectangle is nested as a JSON object beside the text, under a key spelt with a hyphen,
  // unlike the underscored keys of UPDATE. The host reads these spellings, so they can't be
  // changed on one side alone.
  const Data data({{"message", message}, {"button-rect", shareButtonRect.ToData().AsJson()}});
  Send(kGameUI, "SHOW_SHARE", matchUuid, data);
}

void GameUIRepository::BlitzTimeoutReport() { Send(kGameUI, "BLITZ_TIMEOUT"); }

void GameUIRepository::RematchMultiplayer(const MultiplayerMatch& mpMatch) {
  Send(kMatch, "REMATCH_CASUAL", mpMatch.Uuid);
}

void GameUIRepository::DeclineRematchMultiplayer(const MultiplayerMatch& mpMatch) {
  Send(kMatch, "DECLINE_REMATCH_CASUAL", mpMatch.Uuid);
}

void GameUIRepository::RematchAI(const AIMatch& aiMatch) {
  // Sends the old match's form in place of its uuid, with neither a turn nor a local user.
  Send(kMatch, "REMATCH_AI", "", ToTopicMessageMatch(aiMatch, Nothing, "").ToData());
}

void GameUIRepository::PlayAgain(const Match& match) { Send(kMatch, "PLAY_AGAIN", match.Uuid); }

void GameUIRepository::Send(std::string_view topic, std::string_view key, const std::string& matchUuid,
                            const Data& data) {
  _tmb.SendMessage({topic, key, {.MatchUuid = matchUuid, .Data = data}});
}

}  // namespace pelmar
