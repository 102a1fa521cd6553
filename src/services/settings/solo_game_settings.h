#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "core/records/match_enums.h"
#include "services/settings/pips_type.h"

/// The solo player's choices, in the plain preferences. A stored choice that the menus do not offer reads as the
/// default or the nearest one. A write that fails throws IoError.
namespace pelmar::SoloGameSettings {

PipsType GetPipsType();
bool GetHapticsEnabled();
float GetSoundVolume();
/// There is no default: fails with an ArgumentError until a variant has been chosen.
MatchVariant GetMatchVariant();
MatchWinScoreLevel GetWinScore(MatchVariant variant);
AIMatchDifficulty GetDifficulty(MatchVariant variant);

void SetPipsType(int pipsType);
void SetHapticsEnabled(bool isEnabled);
void SetSoundVolume(float volume);
void SetGameMode(MatchVariant variant);
void SetWinScore(MatchVariant variant, int level);
void SetDifficulty(MatchVariant variant, int difficulty);

bool HasKey(std::string_view key);
float GetFloat(std::string_view key);
std::string GetString(std::string_view key);
int GetInt(std::string_view key);
bool GetBool(std::string_view key);

void Set(std::string_view key, int value);
void Set(std::string_view key, float value);
void Set(std::string_view key, std::string_view value);
/// A template, or a text literal would be taken for a bool.
void Set(std::string_view key, std::same_as<bool> auto value) { Set(key, value ? 1 : 0); }

}  // namespace pelmar::SoloGameSettings
