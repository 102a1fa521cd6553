/*
 * Fills the container of the game scene from three sources: the shared game services, the solo
 * classes that stand behind shared interfaces, and the components already built for the table and
 * the menus. The scope keeps its own copies of the two structs that name those components, so it
 * can register them after the scene builder has returned.
 */
#include "solo/solo_game_lifetime_scope.h"

#include "match/publishing/game_turn_publisher.h"
#include "scene/animations/animation_queue.h"
#include "scene/flow/game_animation_triggers.h"
#include "scene/flow/game_setup.h"
#include "scene/hud/game_nav_bar.h"
#include "scene/hud/game_over/game_over_modal.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/shared_services.h"
#include "scene/views/game_view_refs.h"
#include "services/analytics/solo_analytics.h"
#include "solo/menus/continue_game_modal.h"
#include "solo/menus/solo_game_options_menu.h"
#include "solo/menus/solo_main_menu.h"
#include "solo/menus/solo_settings_menu.h"
#include "solo/solo_avatar_service.h"
#include "solo/solo_game_manager.h"
#include "solo/solo_game_over_modal_actions.h"
#include "solo/solo_match_actions.h"

namespace pelmar {

void SoloGameLifetimeScope::Configure(ContainerBuilder& builder) {
  RegisterSharedGameServices(builder);
  RegisterServices(builder);
  RegisterComponents(builder);
  // SoloAvatarService holds a reference to its AvatarReferences, so the instance has to outlive
  // it; as a member it lives as long as this scope.
  builder.RegisterInstance(_avatarReferences);
}

void SoloGameLifetimeScope::RegisterServices(ContainerBuilder& builder) {
  using enum Lifetime;
  builder.Register<SoloAvatarService>(Scoped).As<IAvatarService>();
  builder.Register<SoloMatchActions>(Scoped).As<IMatchActions>();
  // Registered under its own type, because the match actions, the reload actions and the game-over
  // actions ask for it directly.
  builder.Register<SoloGameManager>(Scoped);
  builder.RegisterEntryPoint<GameAnimationTriggers>(Scoped);
  builder.RegisterEntryPoint<GameTurnPublisher>(Scoped);
  builder.Register<SoloAnalytics>(Scoped).As<IAnalytics>();
}

void SoloGameLifetimeScope::RegisterComponents(ContainerBuilder& builder) {
  builder.RegisterComponent(_table.Queue);
  builder.RegisterComponent(_table.Hud.NavBar);
  builder.RegisterComponent(_table.Setup);
  builder.RegisterComponent(_table.ViewRefs);
  builder.RegisterComponent(_table.Hud.Players);
  builder.RegisterComponent(_table.Hud.GameOver);
  // The table knows these actions by their base type. The cast throws std::bad_cast when the scene
  // was built with another kind.
  builder.RegisterComponent(dynamic_cast<SoloGameOverModalActions&>(_table.Hud.GameOverActions));
  builder.RegisterComponent(_menus.ContinueModal);
  builder.RegisterComponent(_menus.MainMenu);
  builder.RegisterComponent(_menus.GameOptions);
  builder.RegisterComponent(_menus.Settings);
}

}  // namespace pelmar
