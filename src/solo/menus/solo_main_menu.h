#pragma once

#include "core/records/match_enums.h"
#include "platform/ui/animation/animator.h"
#include "platform/ui/scene/handle.h"

namespace pelmar {

class GameSettings;
class RatePromptModal;
class SoloGameOptionsMenu;

/// The first screen of the solo edition, which also decides which of the other menus is in view.
class SoloMainMenu : public Component {
 public:
  static constexpr const char* PrivacyPolicyUrl = "https://pelmar.invalid/privacy";
  static constexpr const char* SupportUrl = "mailto:support@pelmar.invalid?subject=Pelmar!%20Solo%20Support";

  static constexpr const char* kDefault = "Default";
  static constexpr const char* kGameOptions = "GameOptions";
  static constexpr const char* kSettings = "Settings";
  static constexpr const char* kIsRulesOpen = "IsRulesOpen";
  static constexpr const char* kSavedGameFailed = "SavedGameFailed";

  SoloMainMenu(Animator& animator, RatePromptModal& ratePromptModal)
      : _animator(animator), _ratePromptModal(ratePromptModal) {}

  /// The options menu leads back here, so it can only be made afterwards.
  void SetGameOptionsMenu(SoloGameOptionsMenu& gameOptionsMenu);
  void SetDependencies(GameSettings& gameSettings) { _gameSettings = &gameSettings; }

  void OnFivesClicked() { ChooseVariant(MatchVariant::Fives); }
  void OnDrawClicked() { ChooseVariant(MatchVariant::Draw); }
  void OnBlockClicked() { ChooseVariant(MatchVariant::Block); }
  void OnPrivacyPolicyClicked();
  void OnSupportClicked();

  void ShowGameOptionsMenu();
  /// Called by the animation that opens the options.
  void OnShowGameOptions();
  void ToggleSettings(bool open);
  void ToggleRulesModal(bool open);

  void CloseOtherMenus();
  /// Goes back to the first screen without showing the others leave.
  void ResetMainMenu();
  /// Goes back to the first screen, where the player may be asked for a rating.
  void ShowMainMenu();
  /// Says that the saved game could not be opened, until the player next picks a variant.
  void ShowSavedGameFailure() { _animator.SetBool(kSavedGameFailed, true); }

 protected:
  void OnStart() override;

 private:
  void ChooseVariant(MatchVariant variant);

  Animator& _animator;
  RatePromptModal& _ratePromptModal;
  Handle<SoloGameOptionsMenu> _gameOptionsMenu;
  GameSettings* _gameSettings = nullptr;
};

}  // namespace pelmar
