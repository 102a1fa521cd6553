/*
 * Registers services by type in two sets, one for each scope, and leaves their construction to the
 * container. The lifetimes differ between the sets: Single for the app's services, Scoped for the
 * game's.
 */
#include "scene/shared_services.h"

#include "core/app/scene_loader.h"
#include "core/host/topic_message_serializer.h"
#include "match/blocs/bloc_watch.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/blocs/publish_status_bloc.h"
#include "match/current_match.h"
#include "match/match_updater.h"
#include "match/publishing/match_publisher.h"
#include "platform/runtime/container_builder.h"
#include "scene/flow/game_controller_factory.h"
#include "scene/touch/game_touch_handler_factory.h"
#include "services/pacing/interstitial_tracker.h"
#include "services/reports/api_orvik_request.h"
#include "services/settings/game_settings.h"
#include "services/settings/game_settings_cacher.h"

namespace pelmar {

void RegisterSharedAppServices(ContainerBuilder& builder) {
  using enum Lifetime;
  builder.Register<ApiOrvikRequest>(Single);
  // One logger answers to both types, so whichever of them a service asks for, it writes to the
  // same instance.
  builder.Register<WatchingAppStateLogger>(Single).As<AppStateLogger>().As<IAppStateLogger>();
  builder.Register<GameSettings>(Single);
  builder.Register<GameSettingsCacher>(Single);
  // Being Single, the blocs and the updater are shared by all who ask for them, and their state
  // outlasts any one game scope.
  builder.Register<GameTurnBloc>(Single);
  builder.Register<MatchBloc>(Single);
  builder.Register<MatchLoaderBloc>(Single);
  builder.Register<MatchUpdater>(Single);
  builder.Register<PublishStatusBloc>(Single);
  builder.Register<SceneLoader>(Single);
  builder.Register<TopicMessageSerializer>(Single);
}

void RegisterSharedGameServices(ContainerBuilder& builder) {
  using enum Lifetime;
  // Scoped gives each game scope its own instance, so nothing held here carries over to the next.
  // A service of the app scope must not depend on one of these, as it would outlive it.
  builder.Register<CurrentMatch>(Scoped);
  builder.Register<GameControllerFactory>(Scoped);
  builder.Register<GameTouchHandlerFactory>(Scoped);
  builder.Register<InterstitialTracker>(Scoped);
  builder.Register<MatchPublisher>(Scoped);
}

}  // namespace pelmar
