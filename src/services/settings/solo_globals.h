#pragma once

#include "core/records/match_enums.h"
#include "services/settings/pips_type.h"
#include "services/sound/haptics_frequency.h"

namespace pelmar {

struct SoloGlobalKeys {
  const char* PipsType = "SoloPips";
  const char* HapticsEnabled = "SoloHapticsEnabled";
  const char* SoundVolume = "SoloSoundVolume";
  const char* GameMode = "SoloGameMode";
  const char* WinScore = "SoloWinScore";      ///< Stored behind the variant's name.
  const char* Difficulty = "SoloDifficulty";  ///< Stored behind the variant's name.
};

struct SoloGlobalDefaults {
  pelmar::PipsType PipsType = pelmar::PipsType::Color;
  bool HapticsEnabled = true;
  pelmar::HapticsFrequency HapticsFrequency = pelmar::HapticsFrequency::Default;  ///< While haptics are on.
  float SoundVolume = 1;
  MatchWinScoreLevel WinScore = MatchWinScoreLevel::Medium;
  AIMatchDifficulty Difficulty = AIMatchDifficulty::Two;
};

/// Where the solo player's choices are stored, and what holds until they are made.
namespace SoloGlobals {

inline constexpr SoloGlobalKeys Keys;
inline constexpr SoloGlobalDefaults Defaults;

}  // namespace SoloGlobals
}  // namespace pelmar
