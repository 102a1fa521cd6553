#include "services/settings/game_settings_messenger.h"

#include "core/host/i_topic_message_bus.h"
#include "services/settings/game_settings.h"
#include "services/settings/game_settings_cacher.h"

namespace pelmar {

void GameSettingsMessenger::Start() {
  _subscription = _tmb.IncomingMessages("CLIENT.GAME_SETTINGS", "DATA")
                      .Subscribe(std::bind_front(&GameSettingsMessenger::OnSettingsPushed, this));
}

void GameSettingsMessenger::OnSettingsPushed(const TopicMessage& message) {
  const auto state = message.GetDataAs<GameSettingsState>();
  if (!state) return;
  // A full disk does not keep the settings from holding.
  RunReportingErrors([&] { _gameSettingsCacher.Save(*state); });
  _gameSettings.UpdateState(*state);
}

}  // namespace pelmar
