#include "services/settings/solo_game_settings.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/device/storage/preferences.h"
#include "services/settings/solo_globals.h"

namespace pelmar::SoloGameSettings {
namespace {

using SoloGlobals::Defaults;
using SoloGlobals::Keys;

std::string KeyFor(MatchVariant variant, const char* key) { return ToString(variant) + key; }

template <class Choice>
Choice GetChoice(std::string_view key, Choice first, Choice last, Choice fallback) {
  const Choice stored{Preferences::Current().GetInt(key, static_cast<int>(fallback))};
  return stored >= first && stored <= last ? stored : fallback;
}

}  // namespace

PipsType GetPipsType() {
  const int stored = Preferences::Current().GetInt(Keys.PipsType, static_cast<int>(Defaults.PipsType));
  return stored > 0 ? PipsType::Color : PipsType::Black;
}

bool GetHapticsEnabled() { return Preferences::Current().GetInt(Keys.HapticsEnabled, Defaults.HapticsEnabled) > 0; }

float GetSoundVolume() {
  return std::clamp(Preferences::Current().GetFloat(Keys.SoundVolume, Defaults.SoundVolume), 0.0f, 1.0f);
}

MatchVariant GetMatchVariant() {
  const std::string name = GetString(Keys.GameMode);
  for (const auto variant : {MatchVariant::Fives, MatchVariant::Draw, MatchVariant::Block})
    if (ToString(variant) == name) return variant;
  throw ArgumentError(fmt::format("\"{}\" is not a variant", name));
}

MatchWinScoreLevel GetWinScore(MatchVariant variant) {
  using enum MatchWinScoreLevel;
  return GetChoice(KeyFor(variant, Keys.WinScore), Low, High, Defaults.WinScore);
}

AIMatchDifficulty GetDifficulty(MatchVariant variant) {
  using enum AIMatchDifficulty;
  return GetChoice(KeyFor(variant, Keys.Difficulty), One, Four, Defaults.Difficulty);
}

void SetPipsType(int pipsType) { Set(Keys.PipsType, pipsType); }
void SetHapticsEnabled(bool isEnabled) { Set(Keys.HapticsEnabled, isEnabled); }
void SetSoundVolume(float volume) { Set(Keys.SoundVolume, volume); }
void SetGameMode(MatchVariant variant) { Set(Keys.GameMode, ToString(variant)); }
void SetWinScore(MatchVariant variant, int level) { Set(KeyFor(variant, Keys.WinScore), level); }
void SetDifficulty(MatchVariant variant, int difficulty) { Set(KeyFor(variant, Keys.Difficulty), difficulty); }

bool HasKey(std::string_view key) { return Preferences::Current().HasKey(key); }
float GetFloat(std::string_view key) { return Preferences::Current().GetFloat(key); }
std::string GetString(std::string_view key) { return Preferences::Current().GetString(key); }
int GetInt(std::string_view key) { return Preferences::Current().GetInt(key); }
bool GetBool(std::string_view key) { return GetInt(key) > 0; }

void Set(std::string_view key, int value) { Preferences::Current().SetInt(key, value); }
void Set(std::string_view key, float value) { Preferences::Current().SetFloat(key, value); }
void Set(std::string_view key, std::string_view value) { Preferences::Current().SetString(key, value); }

}  // namespace pelmar::SoloGameSettings
