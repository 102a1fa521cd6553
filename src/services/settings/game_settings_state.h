#pragma once

#include <string>

#include "platform/runtime/json.h"
#include "platform/runtime/option.h"
#include "services/settings/pips_type.h"
#include "services/sound/haptics_frequency.h"

namespace pelmar {

/// The tunable settings, as the host pushes them and the device stores them. A new record holds the production
/// defaults.
struct GameSettingsState {
  static constexpr int DefaultPipsType = static_cast<int>(pelmar::PipsType::Color);
  static constexpr float DefaultAudioVolume = 1;
  static constexpr int DefaultInterstitialFrequency = 6;
  static constexpr bool DefaultEmotesEnabled = true;
  static constexpr int DefaultEmotesRateLimitCount = 3;
  static constexpr int DefaultEmotesRateLimitTime = 10;
  static constexpr int DefaultEmotesRateLimitResetTime = 5;
  static constexpr const char* DefaultEmotesDisabledMessage = "Emotes must be enabled before being sent.";
  static constexpr const char* DefaultEmotesRateLimitMessage = "Please wait before sending more emotes.";
  static constexpr int DefaultHapticsFrequency = static_cast<int>(pelmar::HapticsFrequency::Default);
  static constexpr float DefaultHapticsLevel = 1;

  // The domain is reserved and never resolves, so nothing leaves the machine until a host sends real addresses.
  static constexpr const char* Prod_NatsLeafUrl = "tls://leaf.pelmar.invalid:443";
  static constexpr const char* Prod_ApiOrvikUrl = "https://api.pelmar.invalid";
  static constexpr const char* Prod_CdnUrl = "https://avatars.pelmar.invalid/pelmar";
  static constexpr const char* Prod_EmotesStoreUrl = "https://emotes.pelmar.invalid/pelmar";
  static constexpr const char* Dev_NatsLeafUrl = "tls://leaf.dev.pelmar.invalid:443";
  static constexpr const char* Dev_ApiOrvikUrl = "https://api.dev.pelmar.invalid";
  static constexpr const char* Dev_CdnUrl = "https://avatars.dev.pelmar.invalid/pelmar";
  static constexpr const char* Dev_EmotesStoreUrl = "https://emotes.dev.pelmar.invalid/pelmar";

  /// What is left out stays as it is.
  struct Changes {
    Option<int> PipsType;
    Option<float> AudioVolume;
    Option<bool> EmotesEnabled;
    Option<int> InterstitialFrequency;
  };

  static GameSettingsState GetDefaultProd() { return {}; }
  static GameSettingsState GetDefaultDev() { return GetDefaultProd().CopyWithDev(); }
  static GameSettingsState GetDefaultState() { return GetDefaultProd(); }

  /// A missing member takes its default, and a number out of range the nearest sound value. A wrong type fails.
  static GameSettingsState FromJson(const Json& json);
  Json ToJson() const;

  GameSettingsState CopyWith(const Changes& changes) const;
  GameSettingsState CopyWithDev() const;
  GameSettingsState CopyWithProd() const;

  /// Nothing when the leaf address is neither the production nor the development one.
  Option<bool> IsProd() const;

  bool operator==(const GameSettingsState&) const = default;

  int PipsType = DefaultPipsType;
  float AudioVolume = DefaultAudioVolume;
  bool EmotesEnabledGlobal = DefaultEmotesEnabled;
  int InterstitialFrequency = DefaultInterstitialFrequency;  ///< Casual turns for each interstitial.
  std::string NatsLeafUrl = Prod_NatsLeafUrl;
  std::string ApiOrvikUrl = Prod_ApiOrvikUrl;
  std::string CdnUrl = Prod_CdnUrl;
  std::string EmotesStoreUrl = Prod_EmotesStoreUrl;
  int EmotesRateLimitCount = DefaultEmotesRateLimitCount;
  int EmotesRateLimitTime = DefaultEmotesRateLimitTime;            ///< Seconds.
  int EmotesRateLimitResetTime = DefaultEmotesRateLimitResetTime;  ///< Seconds.
  std::string EmotesDisabledMessage = DefaultEmotesDisabledMessage;
  std::string EmotesRateLimitMessage = DefaultEmotesRateLimitMessage;
  int HapticsFrequency = DefaultHapticsFrequency;
  float HapticsLevel = DefaultHapticsLevel;
};

}  // namespace pelmar
