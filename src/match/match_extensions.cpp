#include "match/match_extensions.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/extensions/string_extensions.h"
#include "core/records/match_win_score.h"
#include "rules/computer/ai_match_difficulty_ext.h"

namespace pelmar::MatchExtensions {
namespace {

constexpr const char* kUnknownKind = "Match is not a multiplayer match or AI match";
constexpr const char* kNoScores = "Invalid match argument";

/// For a match that is known not to be multiplayer.
const AIMatch& RequireAI(const Match& match, const char* refusal = kUnknownKind) {
  const auto* ai = dynamic_cast<const AIMatch*>(&match);
  if (ai == nullptr) throw ArgumentError(refusal);
  return *ai;
}

std::string OpponentText(const Match& match, std::string User::*field) {
  const auto* multiplayer = AsMultiplayer(match);
  if (multiplayer == nullptr) return DifficultyName(RequireAI(match));
  if (multiplayer->IsMuted) return "Opponent Muted";
  return multiplayer->OpponentPlayer ? multiplayer->OpponentPlayer->User.*field : "Waiting for Opponent...";
}

}  // namespace

bool IsType(const Match& match, MatchType type) { return match.Type() == type; }

bool IsMatchOver(const Match& match) {
  if (const auto* multiplayer = AsMultiplayer(match)) return !MultiplayerMatchStatusExt::IsActive(multiplayer->Status);
  const auto& ai = RequireAI(match);
  return std::max(ai.PlayerScore, ai.AIScore) >= WinScore(match);
}

bool IsPlayersTurn(const Match& match) {
  const auto* multiplayer = AsMultiplayer(match);
  return !IsMatchOver(match) && (multiplayer == nullptr || multiplayer->IsLocalPlayersTurn());
}

bool IsOpponentToMove(const Match& match) {
  const auto* multiplayer = AsMultiplayer(match);
  return multiplayer && multiplayer->Turn == MultiplayerMatch::WhoseTurn::Opponent;
}

bool DidPlayerWin(const Match& match) {
  const auto* multiplayer = AsMultiplayer(match);
  if (multiplayer != nullptr) return PlayerInMatchStatusExt::IsWin(multiplayer->LocalPlayer.Status);
  return GetPlayerScore(match) > GetOpponentScore(match);
}

int GetPlayerScore(const Match& match) {
  if (const auto* multiplayer = AsMultiplayer(match)) return multiplayer->LocalPlayer.Score;
  return RequireAI(match, kNoScores).PlayerScore;
}

int GetOpponentScore(const Match& match) {
  if (const auto* multiplayer = AsMultiplayer(match)) return multiplayer->OpponentPlayer.GetOrElse(Player()).Score;
  return RequireAI(match, kNoScores).AIScore;
}

std::string GetOpponentName(const Match& match) { return OpponentText(match, &User::Username); }

std::string GetOpponentUuid(const Match& match) { return OpponentText(match, &User::Uuid); }

bool GetIsMuted(const Match& match) { return HasMultiplayerOpponent(match) && AsMultiplayer(match)->IsMuted; }

bool HasOpponent(const Match& match) { return HasMultiplayerOpponent(match) || AsMultiplayer(match) == nullptr; }

bool HasMultiplayerOpponent(const Match& match) {
  if (const auto* multiplayer = AsMultiplayer(match)) return multiplayer->OpponentPlayer.IsSomething();
  RequireAI(match);
  return false;
}

bool HasNonMutedMultiplayerOpponent(const Match& match) { return HasMultiplayerOpponent(match) && !GetIsMuted(match); }

std::string GetMatchDescription(const Match& match) {
  return fmt::format("{0} to {1}", StringExtensions::ToUpper(VariantName(match)), WinScore(match));
}

std::string VariantName(const Match& match) { return ToString(match.Variant); }

int WinScore(const Match& match) { return MatchWinScore::Get(match.Type(), match.Variant, match.WinScoreLevel); }

std::string DifficultyName(const AIMatch& aiMatch) {
  return std::string(AIMatchDifficultyExt::Name(aiMatch.Difficulty));
}

bool IsType(const OptionalMatch& match, MatchType type) { return match && IsType(**match, type); }

bool IsMatchOver(const OptionalMatch& match) { return MatchSwitch(match, false, IsMatchOver); }

bool IsPlayersTurn(const OptionalMatch& match) { return MatchSwitch(match, false, IsPlayersTurn); }

bool IsOpponentToMove(const OptionalMatch& match) { return MatchSwitch(match, false, IsOpponentToMove); }

bool DidPlayerWin(const OptionalMatch& match) { return MatchSwitch(match, false, DidPlayerWin); }

int GetPlayerScore(const OptionalMatch& match) { return MatchSwitch(match, 0, GetPlayerScore); }

int GetOpponentScore(const OptionalMatch& match) { return MatchSwitch(match, 0, GetOpponentScore); }

std::string GetOpponentName(const OptionalMatch& match) { return MatchSwitch(match, std::string(), GetOpponentName); }

std::string GetOpponentUuid(const OptionalMatch& match) { return MatchSwitch(match, std::string(), GetOpponentUuid); }

bool GetIsMuted(const OptionalMatch& match) { return MatchSwitch(match, false, GetIsMuted); }

bool HasMultiplayerOpponent(const OptionalMatch& match) { return MatchSwitch(match, false, HasMultiplayerOpponent); }

bool HasNonMutedMultiplayerOpponent(const OptionalMatch& match) {
  return MatchSwitch(match, false, HasNonMutedMultiplayerOpponent);
}

std::string GetMatchDescription(const OptionalMatch& match) {
  return MatchSwitch(match, std::string(), GetMatchDescription);
}

Option<Player> GetOpponent(const OptionalMatch& match) {
  return WhereMultiplayer(match).Bind(&MultiplayerMatch::OpponentPlayer);
}

bool IsOpponentDeleted(const OptionalMatch& match) {
  const auto opponent = GetOpponent(match);
  return opponent && PlayerAccessMask::IsDeleted(opponent->AccessMask);
}

MatchType GetMatchType(const OptionalMatch& match) { return match.Map(&Match::Type).GetOrElse(MatchType::None); }

int GetStep(const OptionalMatch& match) { return match ? (*match)->Step : 0; }

std::string GetMatchUuid(const OptionalMatch& match) { return match ? (*match)->Uuid : ""; }

Task<Sprite> FetchPlayerAvatar(IAvatarService& avatarService) { return avatarService.FetchPlayerSprite(); }

Task<Sprite> FetchOpponentAvatar(const OptionalMatch& match, IAvatarService& avatarService) {
  return avatarService.FetchOpponentSprite(match);
}

}  // namespace pelmar::MatchExtensions
