/*
 * Registers what a single game needs in the hosted edition: shared game services, its own
 * services, the components already on the table and in the HUD, and the entry points that react to
 * the match. Services and entry points are scoped, so a new game scope starts with fresh ones.
 * Components come from two sources, the table and the hosted HUD.
 */
#include "hosted/game_lifetime_scope.h"

#include "match/actions/match_actions.h"
#include "match/blocs/turn_timer_bloc.h"
#include "match/publishing/blitz_timer_resetter.h"
#include "match/publishing/game_turn_publisher.h"
#include "match/receiving/match_receiver.h"
#include "match/receiving/quit_or_expired_handler.h"
#include "scene/animations/animation_queue.h"
#include "scene/flow/game_animation_triggers.h"
#include "scene/flow/game_setup.h"
#include "scene/hud/emotes/emotes_picker.h"
#include "scene/hud/game_nav_bar.h"
#include "scene/hud/game_over/game_over_modal.h"
#include "scene/hud/game_reloader.h"
#include "scene/hud/hosted/game_menu.h"
#include "scene/hud/hosted/waiting_for_opponent_view.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/shared_services.h"
#include "scene/trackers/match_end_acknowledger.h"
#include "scene/trackers/turn_complete_tracker.h"
#include "scene/trackers/waiting_for_opponent_tracker.h"
#include "scene/trackers/your_turn_alert.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hands/player_hand_drag_handler.h"
#include "services/analytics/multiplayer_analytics.h"
#include "services/avatars/avatar_repository.h"
#include "services/avatars/avatar_service.h"
#include "services/chat/chat_bloc.h"
#include "services/chat/chat_repository.h"

namespace pelmar {
namespace {

using enum Lifetime;

// Where an interface is named, consumers should ask for that and not for the class, so that the
// implementation can be exchanged here alone. A ServerTime does not belong in this list: a second
// one would part the blitz clock from the estimate that the repository calibrates.
void RegisterServices(ContainerBuilder& builder) {
  builder.Register<AvatarRepository>(Scoped);
  builder.Register<AvatarService>(Scoped).As<IAvatarService>();
  builder.Register<ChatBloc>(Scoped);
  builder.Register<ChatRepository>(Scoped);
  builder.Register<MatchActions>(Scoped).As<IMatchActions>();
  builder.Register<TurnTimerBloc>(Scoped);
  builder.Register<MultiplayerAnalytics>(Scoped).As<IAnalytics>();
}

// Unlike the services above, these work on their own account, by following the match. A new
// tracker or handler belongs here, since as a plain service it would wait for somebody to resolve
// it.
void RegisterEntryPoints(ContainerBuilder& builder) {
  builder.RegisterEntryPoint<BlitzTimerResetter>(Scoped);
  builder.RegisterEntryPoint<GameAnimationTriggers>(Scoped);
  builder.RegisterEntryPoint<GameTurnPublisher>(Scoped);
  builder.RegisterEntryPoint<MatchEndAcknowledger>(Scoped);
  builder.RegisterEntryPoint<MatchReceiver>(Scoped);
  builder.RegisterEntryPoint<QuitOrExpiredHandler>(Scoped);
  builder.RegisterEntryPoint<TurnCompleteTracker>(Scoped);
  builder.RegisterEntryPoint<WaitingForOpponentTracker>(Scoped);
  builder.RegisterEntryPoint<YourTurnAlert>(Scoped);
}

}  // namespace

void GameLifetimeScope::Configure(ContainerBuilder& builder) {
  RegisterSharedGameServices(builder);
  // This and RegisterEntryPoints are the free functions above. RegisterComponents is a member
  // because it needs the table and the HUD.
  RegisterServices(builder);
  RegisterComponents(builder);
  RegisterEntryPoints(builder);
  builder.RegisterInstance(_avatarReferences);
}

// These objects exist already, so they take no lifetime: the container hands out the very
// instances that are on screen. They must stay alive as long as the scope does.
void GameLifetimeScope::RegisterComponents(ContainerBuilder& builder) {
  builder.RegisterComponent(_table.Queue);
  // The menu, the waiting view and the emotes picker come from the hosted HUD; the other nine
  // components belong to the table.
  builder.RegisterComponent(_hostedHud.Menu);
  builder.RegisterComponent(_table.Hud.NavBar);
  builder.RegisterComponent(_table.Hud.Reloader);
  builder.RegisterComponent(_table.Setup);
  builder.RegisterComponent(_table.ViewRefs);
  builder.RegisterComponent(_table.Hud.Players);
  builder.RegisterComponent(_hostedHud.Waiting);
  builder.RegisterComponent(_table.Hud.GameOver);
  builder.RegisterComponent(_table.Hud.GameOverActions);
  builder.RegisterComponent(_hostedHud.Emotes);
  builder.RegisterComponent(_table.HandDragHandler);
}

}  // namespace pelmar
