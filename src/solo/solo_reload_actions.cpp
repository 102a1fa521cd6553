#include "solo/solo_reload_actions.h"

#include "match/blocs/match_loader_bloc.h"
#include "scene/hud/game_reloader.h"
#include "solo/solo_game_manager.h"

namespace pelmar {

void SoloReloadActions::SetDependencies(MatchLoaderBloc& matchLoaderBloc, SoloGameManager& soloGameManager) {
  Keep(_prompt.OnConfirmReload.Subscribe([&soloGameManager] { soloGameManager.OpenSavedGame(); }));
  Keep(matchLoaderBloc.When<MatchLoaderBloc::NotLoaded>().Subscribe([this](const auto&) { _prompt.Hide(); }));
}

}  // namespace pelmar
