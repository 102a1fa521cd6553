#pragma once

#include "platform/runtime/subscription.h"

namespace pelmar {

class GameSettings;
class GameSettingsCacher;
class ITopicMessageBus;
class TopicMessage;

/// Stores and applies the settings that the host pushes.
class GameSettingsMessenger {
 public:
  GameSettingsMessenger(ITopicMessageBus& tmb, GameSettings& gameSettings, GameSettingsCacher& gameSettingsCacher)
      : _tmb(tmb), _gameSettings(gameSettings), _gameSettingsCacher(gameSettingsCacher) {}

  void Start();

 private:
  void OnSettingsPushed(const TopicMessage& message);

  ITopicMessageBus& _tmb;
  GameSettings& _gameSettings;
  GameSettingsCacher& _gameSettingsCacher;
  Subscription _subscription;
};

}  // namespace pelmar
