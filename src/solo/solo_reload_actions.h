#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

class GameReloader;
class MatchLoaderBloc;
class SoloGameManager;

/// The reload prompt where there is no host to fetch from: it reloads the saved game, and never lies over the menus.
class SoloReloadActions final : public Component {
 public:
  explicit SoloReloadActions(GameReloader& prompt) : _prompt(prompt) {}

  void SetDependencies(MatchLoaderBloc& matchLoaderBloc, SoloGameManager& soloGameManager);

 private:
  GameReloader& _prompt;
};

}  // namespace pelmar
