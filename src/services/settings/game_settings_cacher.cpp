#include "services/settings/game_settings_cacher.h"

#include <nlohmann/json.hpp>

#include "core/extensions/exception_extensions.h"
#include "core/logs/remote.h"
#include "platform/device/storage/preferences.h"
#include "services/settings/game_settings.h"

namespace pelmar {
namespace {

constexpr const char* kStorageKey = "GameSettings";

}  // namespace

GameSettingsCacher::GameSettingsCacher(GameSettings& gameSettings) { gameSettings.UpdateState(Load()); }

GameSettingsState GameSettingsCacher::Load() const {
  const std::string text = ProtectedPreferences::Current().GetString(kStorageKey);
  try {
    if (!text.empty()) return GameSettingsState::FromJson(ParseJson(text));
  } catch (const std::exception& error) {
    Remote::Log(*this, "Game Settings Load Error", ExceptionExtensions::Log(error));
  }
  return GameSettingsState::GetDefaultProd();
}

void GameSettingsCacher::Save(const GameSettingsState& state) {
  ProtectedPreferences::Current().SetString(kStorageKey, DumpJson(state.ToJson()));
}

}  // namespace pelmar
