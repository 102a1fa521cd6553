#include "services/settings/game_settings_state.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace pelmar {
namespace {

struct Range {
  double Lowest;
  double Highest;
};

constexpr Range kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range kFromZero{0, kAnyInt.Highest};
constexpr Range kFromOne{1, kAnyInt.Highest};
constexpr Range kLevel{0, 1};

/// Calls back with each field's JSON name, the field and, for a number, its sound range.
void ForEachField(auto& state, const auto& visit) {
  visit("pips_type", state.PipsType, kAnyInt);
  visit("audio_volume", state.AudioVolume, kLevel);
  visit("emotes_enabled_globally", state.EmotesEnabledGlobal);
  visit("casual_moves_per_interstitial", state.InterstitialFrequency, kFromOne);
  visit("nats_leaf_url", state.NatsLeafUrl);
  visit("apiorvik_url", state.ApiOrvikUrl);
  visit("cdn_url", state.CdnUrl);
  visit("emotes_store_url", state.EmotesStoreUrl);
  visit("emotes_rate_limit_count", state.EmotesRateLimitCount, kFromZero);
  visit("emotes_rate_limit_time", state.EmotesRateLimitTime, kFromZero);
  visit("emotes_rate_limit_reset_time", state.EmotesRateLimitResetTime, kFromZero);
  visit("emotes_disabled_message", state.EmotesDisabledMessage);
  visit("emotes_rate_limit_message", state.EmotesRateLimitMessage);
  visit("haptics_frequency", state.HapticsFrequency, kAnyInt);
  visit("haptics_level", state.HapticsLevel, kLevel);
}

template <class T>
void ReadField(const Json& json, const char* name, T& field) {
  field = ReadMember<T>(json, name).GetOrElse(field);
}

template <class Number>
void ReadField(const Json& json, const char* name, Number& field, Range range) {
  if (const auto number = ReadMember<double>(json, name))
    field = static_cast<Number>(std::clamp(*number, range.Lowest, range.Highest));
}

GameSettingsState WithAddresses(GameSettingsState state, const char* leaf, const char* api, const char* avatars,
                                const char* emotes) {
  state.NatsLeafUrl = leaf;
  state.ApiOrvikUrl = api;
  state.CdnUrl = avatars;
  state.EmotesStoreUrl = emotes;
  return state;
}

}  // namespace

GameSettingsState GameSettingsState::FromJson(const Json& json) {
  GameSettingsState state;
  ForEachField(state, [&](const char* name, auto& field, auto... range) { ReadField(json, name, field, range...); });
  return state;
}

Json GameSettingsState::ToJson() const {
  Json json;
  ForEachField(*this, [&](const char* name, const auto& field, auto...) { json[name] = field; });
  return json;
}

GameSettingsState GameSettingsState::CopyWith(const Changes& changes) const {
  GameSettingsState copy = *this;
  copy.PipsType = changes.PipsType.GetOrElse(PipsType);
  copy.AudioVolume = changes.AudioVolume.GetOrElse(AudioVolume);
  copy.EmotesEnabledGlobal = changes.EmotesEnabled.GetOrElse(EmotesEnabledGlobal);
  copy.InterstitialFrequency = changes.InterstitialFrequency.GetOrElse(InterstitialFrequency);
  return copy;
}

GameSettingsState GameSettingsState::CopyWithDev() const {
  return WithAddresses(*this, Dev_NatsLeafUrl, Dev_ApiOrvikUrl, Dev_CdnUrl, Dev_EmotesStoreUrl);
}

GameSettingsState GameSettingsState::CopyWithProd() const {
  return WithAddresses(*this, Prod_NatsLeafUrl, Prod_ApiOrvikUrl, Prod_CdnUrl, Prod_EmotesStoreUrl);
}

Option<bool> GameSettingsState::IsProd() const {
  if (NatsLeafUrl != Prod_NatsLeafUrl && NatsLeafUrl != Dev_NatsLeafUrl) return Nothing;
  return NatsLeafUrl == Prod_NatsLeafUrl;
}

}  // namespace pelmar
