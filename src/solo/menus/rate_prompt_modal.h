#pragma once

#include "solo/menus/generic_modal.h"

namespace pelmar {

class IStoreReview;

/// Asks for a rating, through the store's own dialog, once the player has had the game for long enough.
class RatePromptModal : public GenericModal {
 public:
  /// The key of the date of the first check.
  static constexpr const char* InitialLaunchDate = "InitialLaunchDate";

  using GenericModal::GenericModal;

  void SetDependencies(IStoreReview& storeReview) { _storeReview = &storeReview; }

  /// Prompts whenever the remote configuration's thresholds are met: it is for the store to limit how often.
  void CheckShowRatePrompt();
  void ShowNativePrompt();
  void OnRatePromptClicked() { ShowNativePrompt(); }

 private:
  Task<> RunReviewFlow();

  IStoreReview* _storeReview = nullptr;
};

}  // namespace pelmar
