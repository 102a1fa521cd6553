/*
 * Keeps the target score and the opponent for the variant being set up. OnShowGameOptions loads
 * them from SoloGameSettings each time the page opens; after that every changed choice is stored
 * at once, marked and confirmed with a sound. StartGame therefore takes no arguments and no
 * separate save is needed.
 */
#include "solo/menus/solo_game_options_menu.h"

#include "core/records/match_win_score.h"
#include "services/settings/solo_game_settings.h"
#include "services/sound/audio_haptics.h"
#include "solo/menus/continue_game_modal.h"
#include "solo/menus/menu_sounds.h"
#include "solo/menus/solo_main_menu.h"
#include "solo/solo_game_manager.h"

namespace pelmar {
namespace {

const char* TitleFor(MatchVariant variant) {
  switch (variant) {
    case MatchVariant::Fives:
      return "Fives Options";
    case MatchVariant::Draw:
      return "Draw Options";
    case MatchVariant::Block:
      return "Block Options";
  }
  // Reached only by a value that no case names. Leaving out a default label lets compilers warn
  // when a variant is added.
  return "Game Options";
}

}  // namespace

void SoloGameOptionsMenu::OnShowGameOptions() {
  // The variant has to be read first, because the score and the difficulty are stored separately
  // for each one.
  _matchVariant = SoloGameSettings::GetMatchVariant();
  _winScore = SoloGameSettings::GetWinScore(_matchVariant);
  _difficulty = SoloGameSettings::GetDifficulty(_matchVariant);
  _views.Title.SetText(TitleFor(_matchVariant));
  RefreshWinScores();
  RefreshDifficulties();
  _continueGameModal.CheckShowContinueGameModal();
}

void SoloGameOptionsMenu::OnWinScoreClicked(MatchWinScoreLevel level) {
  // The exchange stores the new level and returns the old one. Going from Low to High continues;
  // tapping High again stops here, with no write and no sound.
  if (std::exchange(_winScore, level) == level) return;
  SoloGameSettings::SetWinScore(_matchVariant, static_cast<int>(level));
  RefreshWinScores();
  AudioHaptics::PlayAudio(MenuSound::kOptionChosen);
}

void SoloGameOptionsMenu::OnDifficultyClicked(AIMatchDifficulty difficulty) {
  if (std::exchange(_difficulty, difficulty) == difficulty) return;
  SoloGameSettings::SetDifficulty(_matchVariant, static_cast<int>(difficulty));
  RefreshDifficulties();
  AudioHaptics::PlayAudio(MenuSound::kOptionChosen);
}

void SoloGameOptionsMenu::OnStartGameClicked() {
  _soloGameManager->StartGame();
  // A reset and not ShowMainMenu, which would check for a rating prompt just as the match starts.
  _mainMenu.ResetMainMenu();
}

void SoloGameOptionsMenu::OnBackButtonClicked() {
  _mainMenu.ShowMainMenu();
  AudioHaptics::PlayAudio(MenuSound::kBack);
}

void SoloGameOptionsMenu::RefreshWinScores() {
  for (std::size_t index = 0; index < kWinScores.size(); ++index) {
    const Choice& choice = _views.WinScores.at(index);
    // A level is only a rank; its number depends on the variant, so the wording is renewed along
    // with the marks.
    choice.Wording.SetText(std::to_string(MatchWinScore::Get(MatchType::AI, _matchVariant, kWinScores[index])));
    choice.Mark(kWinScores[index] == _winScore);
  }
}

void SoloGameOptionsMenu::RefreshDifficulties() {
  for (std::size_t index = 0; index < kDifficulties.size(); ++index)
    _views.Difficulties.at(index).Mark(kDifficulties[index] == _difficulty);
}

}  // namespace pelmar
