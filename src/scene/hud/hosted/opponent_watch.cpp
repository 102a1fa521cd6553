/*
 * Follows the match for a change of the opponent's name, and shows the panels and the chat button
 * again when a known name gives way.
 */
#include "scene/hud/hosted/opponent_watch.h"

#include <utility>

#include "match/blocs/match_bloc.h"
#include "match/match_extensions.h"
#include "scene/hud/emotes/chat_button.h"
#include "scene/hud/players/player_ui_manager.h"

namespace pelmar {

void OpponentWatch::SetDependencies(MatchBloc& matchBloc) {
  Keep(matchBloc.OnMatchChanges().Subscribe([this](const Option<MatchPtr>& match) { OnMatchChanged(match); }));
}

void OpponentWatch::OnMatchChanged(const Option<MatchPtr>& match) {
  // The new name is stored even when nothing is refreshed. With a match and its panels showing, ""
  // to "Ann" does nothing here, while "Ann" to "Bob" or to "" refreshes.
  const std::string before = std::exchange(_opponentName, MatchExtensions::GetOpponentName(match));
  if (!match || before.empty() || before == _opponentName || !_panels.IsShowing()) return;
  _panels.Show();
  _chatButton.Show();
}

}  // namespace pelmar
