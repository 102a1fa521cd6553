/*
 * Opens the in-game menu to suit the match on screen, and turns each choice into one match action,
 * after which the menu closes. The lines themselves are shown or left out by animator conditions
 * on the values that ShowFor sets.
 */
#include "scene/hud/hosted/game_menu.h"

#include "match/actions/i_match_actions.h"
#include "match/current_match.h"
#include "match/match_extensions.h"

namespace pelmar {

// The menu's conditions compare against these numbers: the lines that need an opponent are left
// out at the AI value, 0.
int GameMenu::GameTypeValue(MatchType matchType) {
  switch (matchType) {
    case MatchType::AI:
      return 0;
    case MatchType::Blitz:
      return 1;
    case MatchType::Casual:
      return 2;
    default:
      throw ArgumentError("matchType is out of range: " + ToString(matchType));
  }
}

void GameMenu::SetDependencies(IMatchActions& matchActions, CurrentMatch& currentMatch) {
  _matchActions = &matchActions;
  _currentMatch = &currentMatch;
}

void GameMenu::Show() {
  if (const auto match = _currentMatch->Match()) ShowFor(*match);
}

void GameMenu::GoToStatsView() { Choose(MatchAction::ShowStatsVsOpponent); }

void GameMenu::Resign() { Choose(MatchAction::ResignMultiplayer); }

void GameMenu::BlockUserAndMuteMatch() { Choose(MatchAction::MuteOpponent); }

void GameMenu::Delete() {
  // Only one may be asked for, since a second action straight after the first is dropped.
  const bool isAI = MatchExtensions::IsType(_currentMatch->Match(), MatchType::AI);
  Choose(isAI ? MatchAction::DeleteAIMatch : MatchAction::DeleteEndedMultiplayerMatch);
}

void GameMenu::OnAppPaused(bool paused) {
  // Closes the menu on the way back into the app, not on the way out.
  if (!paused) Hide();
}

void GameMenu::ShowFor(const MatchPtr& match) {
  const auto multiplayer = MatchExtensions::WhereMultiplayer(match);
  _animator.SetInteger(GameTypeAnimKey, GameTypeValue(match->Type()));
  // A match that is not multiplayer gets false for this flag and the next.
  _animator.SetBool(IsActiveMatchAnimKey, multiplayer && MultiplayerMatchStatusExt::IsActive((*multiplayer)->Status));
  _animator.SetBool(MutedAnimKey, multiplayer && !MatchExtensions::HasNonMutedMultiplayerOpponent(*match));
  // Set last, so that the lines are already chosen when the card starts to open.
  _animator.SetBool(ShowAnimKey, true);
}

void GameMenu::Choose(MatchAction action) {
  _matchActions->DoAction(action);
  Hide();
}

}  // namespace pelmar
