/*
 * Records how a player left the fallback screen, then asks the match actions to exit the game.
 * SetDependencies must run before ExitGame, which uses both pointers unchecked.
 */
#include "scene/hud/hosted/no_match_fallback_view.h"

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "match/actions/i_match_actions.h"
#include "match/blocs/match_loader_bloc.h"

namespace pelmar {

void NoMatchFallbackView::SetDependencies(IMatchActions& matchActions, MatchLoaderBloc& matchLoaderBloc) {
  _matchActions = &matchActions;
  _matchLoaderBloc = &matchLoaderBloc;
}

void NoMatchFallbackView::ExitGame() {
  // Read before the exit is requested, so that the log has the state the player left from.
  const std::string state = BlocBase::NestedName(HeldType(_matchLoaderBloc->CurrentState()));
  Remote::Log(*this, "Exit from fallback", fmt::format("{0} {1}", state, FrameLoop::Current().TimeScale()));
  _matchActions->DoAction(MatchAction::ExitGame);
}

}  // namespace pelmar
