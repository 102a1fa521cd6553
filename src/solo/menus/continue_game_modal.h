#pragma once

#include "solo/menus/generic_modal.h"

namespace pelmar {

class SoloGameManager;
class SoloSavedGameManager;

/// Offers to continue the saved game, or to delete it.
class ContinueGameModal : public GenericModal {
 public:
  using GenericModal::GenericModal;

  void SetDependencies(SoloGameManager& soloGameManager, SoloSavedGameManager& soloSavedGameManager);

  /// Opens when there is a saved game.
  void CheckShowContinueGameModal();
  void OnContinueGameClicked();
  void OnDeleteGameClicked();

 private:
  SoloGameManager* _soloGameManager = nullptr;
  SoloSavedGameManager* _soloSavedGameManager = nullptr;
};

}  // namespace pelmar
