/*
 * Turns taps on the three game-over buttons into match actions. Each handler engages the one tap
 * block that they share, may send an action, and then hides the row through SetActions.
 * SetDependencies has to come before the first tap, since the handlers use the pointers that it
 * stores.
 */
#include "scene/hud/game_over/game_over_modal_actions.h"

#include "match/actions/i_match_actions.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "platform/ui/animation/animator.h"
#include "platform/ui/controls/button.h"

namespace pelmar {

void GameOverModalActions::SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions) {
  _currentMatch = &currentMatch;
  _matchActions = &matchActions;
}

void GameOverModalActions::OnStart() {
  Keep(_rematchButton.Clicked.Subscribe([this] { HandleRematch(); }));
  Keep(_declineButton.Clicked.Subscribe([this] { HandleDecline(); }));
  Keep(_blitzRematchButton.Clicked.Subscribe([this] { HandleBlitzPlayAgain(); }));
}

void GameOverModalActions::HandleRematch() {
  // A true result means that an earlier tap still holds the block, so a quick rematch and decline
  // send one action, not two.
  if (BlockAllButtonTaps()) return;
  const bool isAI = MatchExtensions::IsType(_currentMatch->Match(), MatchType::AI);
  _matchActions->DoAction(isAI ? MatchAction::RematchAI : MatchAction::RematchCasual);
  Hide();
}

void GameOverModalActions::HandleDecline() {
  if (BlockAllButtonTaps()) return;
  const bool isCasual = MatchExtensions::IsType(_currentMatch->Match(), MatchType::Casual);
  // Other match types send nothing, and the tap just closes the row.
  if (isCasual) _matchActions->DoAction(MatchAction::DeclineRematchCasual);
  Hide();
}

void GameOverModalActions::HandleBlitzPlayAgain() {
  if (BlockAllButtonTaps()) return;
  _matchActions->DoAction(MatchAction::PlayAgainBlitz);
  Hide();
}

bool GameOverModalActions::IsShowing() const { return _animator.GetBool(kShow); }

void GameOverModalActions::SetActions(int actions) {
  _animator.SetBool(kShow, actions != kNoActions);
  _animator.SetInteger(kMatchType, actions);
}

}  // namespace pelmar
