#pragma once

#include "solo/menus/generic_modal.h"

namespace pelmar {

class IAnalytics;
class SoloGameManager;

/// Asks before the player leaves the table.
class ExitGameModal : public GenericModal {
 public:
  using GenericModal::GenericModal;

  void SetDependencies(SoloGameManager& soloGameManager, IAnalytics& analytics);

  void OnExitGameClicked();
  void OnMultiplayerClicked();

 private:
  SoloGameManager* _soloGameManager = nullptr;
  IAnalytics* _analytics = nullptr;
};

}  // namespace pelmar
