/*
 * Decides which page or modal is in view by setting flags on the animator shared by the solo
 * menus. Choosing a variant stores it and raises the options flag; the animation that follows
 * calls back into OnShowGameOptions, which lets the options menu load what was stored. Going back
 * means clearing the flags, with a rating check or an immediate cut as the two variations.
 */
#include "solo/menus/solo_main_menu.h"

#include "platform/device/links.h"
#include "services/settings/game_settings.h"
#include "services/settings/solo_game_settings.h"
#include "services/sound/audio_haptics.h"
#include "solo/menus/menu_sounds.h"
#include "solo/menus/rate_prompt_modal.h"
#include "solo/menus/solo_game_options_menu.h"

namespace pelmar {

void SoloMainMenu::SetGameOptionsMenu(SoloGameOptionsMenu& gameOptionsMenu) { _gameOptionsMenu = gameOptionsMenu; }

void SoloMainMenu::OnStart() { _gameSettings->InitSoloSettings(); }

void SoloMainMenu::OnPrivacyPolicyClicked() { Links::Current().Open(PrivacyPolicyUrl); }

void SoloMainMenu::OnSupportClicked() { Links::Current().Open(SupportUrl); }

void SoloMainMenu::ChooseVariant(MatchVariant variant) {
  // Stored before the page opens, because the options menu reads the variant back from the
  // settings.
  SoloGameSettings::SetGameMode(variant);
  ShowGameOptionsMenu();
}

void SoloMainMenu::ShowGameOptionsMenu() {
  // Picking a variant ends the message about a saved game that failed to open.
  _animator.SetBool(kSavedGameFailed, false);
  _animator.SetBool(kGameOptions, true);
  AudioHaptics::PlayAudio(MenuSound::kOptionsOpen);
}

void SoloMainMenu::OnShowGameOptions() { _gameOptionsMenu->OnShowGameOptions(); }

void SoloMainMenu::ToggleSettings(bool open) {
  _animator.SetBool(kSettings, open);
  AudioHaptics::PlayAudio(open ? MenuSound::kSettingsOpen : MenuSound::kBack);
}

void SoloMainMenu::ToggleRulesModal(bool open) {
  _animator.SetBool(kIsRulesOpen, open);
  AudioHaptics::PlayAudio(open ? MenuSound::kModalOpens : MenuSound::kModalCloses);
}

void SoloMainMenu::CloseOtherMenus() {
  // Leaves kSavedGameFailed alone, so that message survives a return to the first page.
  for (const char* menu : {kGameOptions, kSettings, kIsRulesOpen}) _animator.SetBool(menu, false);
}

void SoloMainMenu::ResetMainMenu() {
  CloseOtherMenus();
  // The flags are cleared first, so none of them still calls for another page when the trigger
  // cuts to the first.
  _animator.SetTrigger(kDefault);
}

void SoloMainMenu::ShowMainMenu() {
  CloseOtherMenus();
  _ratePromptModal.CheckShowRatePrompt();
}

}  // namespace pelmar
