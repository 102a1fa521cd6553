#pragma once

#include "scene/hud/game_over/game_over_modal_actions.h"

namespace pelmar {

class SoloGameManager;

/// The game-over modal's buttons in the solo edition, where only the rematch does anything.
class SoloGameOverModalActions final : public GameOverModalActions {
 public:
  using GameOverModalActions::GameOverModalActions;

  void SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions, SoloGameManager& soloGameManager);

 private:
  void OnStart() override;
  void HandleSoloRematch();

  SoloGameManager* _soloGameManager = nullptr;
};

}  // namespace pelmar
