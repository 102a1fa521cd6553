#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

class GameReloader;
class SoloGameManager;

/// The reload prompt where there is no host to fetch from: it reloads the saved game.
class SoloReloadActions final : public Component {
 public:
  explicit SoloReloadActions(GameReloader& prompt) : _prompt(prompt) {}

  void SetDependencies(SoloGameManager& soloGameManager);

 private:
  GameReloader& _prompt;
};

}  // namespace pelmar
