#pragma once

#include <array>
#include <vector>

#include "core/records/match_enums.h"
#include "scene/widgets/choices.h"

namespace pelmar {

class ContinueGameModal;
class SoloGameManager;
class SoloMainMenu;

/// The screen on which the player picks a target score and an opponent for the chosen variant, and starts.
class SoloGameOptionsMenu : public Component {
 public:
  static constexpr std::array kWinScores{MatchWinScoreLevel::Low, MatchWinScoreLevel::Medium, MatchWinScoreLevel::High};
  static constexpr std::array kDifficulties{AIMatchDifficulty::One, AIMatchDifficulty::Two, AIMatchDifficulty::Three,
                                            AIMatchDifficulty::Four};

  struct Views {
    Label& Title;
    std::vector<Choice> WinScores;     ///< One for each of `kWinScores`.
    std::vector<Choice> Difficulties;  ///< One for each of `kDifficulties`.
  };

  SoloGameOptionsMenu(SoloMainMenu& mainMenu, ContinueGameModal& continueGameModal, Views views)
      : _mainMenu(mainMenu), _continueGameModal(continueGameModal), _views(std::move(views)) {}

  void SetDependencies(SoloGameManager& soloGameManager) { _soloGameManager = &soloGameManager; }

  /// Shows the stored variant's choices, and offers the saved game if there is one.
  void OnShowGameOptions();
  void OnWinScoreClicked(MatchWinScoreLevel level);
  void OnDifficultyClicked(AIMatchDifficulty difficulty);
  void OnStartGameClicked();
  void OnBackButtonClicked();

 private:
  void RefreshWinScores();
  void RefreshDifficulties();

  SoloMainMenu& _mainMenu;
  ContinueGameModal& _continueGameModal;
  Views _views;
  SoloGameManager* _soloGameManager = nullptr;
  MatchVariant _matchVariant = MatchVariant::Fives;
  MatchWinScoreLevel _winScore = MatchWinScoreLevel::None;
  AIMatchDifficulty _difficulty = AIMatchDifficulty::One;
};

}  // namespace pelmar
