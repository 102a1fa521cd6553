/*
 * Registers what the hosted edition shares across the whole run: devices, the link to the host,
 * the match repository with its wrappers, shared services and entry points. Calls for a match pass
 * through the wrappers to MatchRepository, which talks to the host over the ITopicMessageBus
 * registered here.
 */
#include "hosted/app_lifetime_scope.h"

#include "core/app/lifecycle_listener.h"
#include "core/host/flutter_tm_bridge.h"
#include "core/host/topic_message_bus.h"
#include "core/logs/app_state_logger.h"
#include "hosted/platform_client_listener.h"
#include "match/actions/game_ui_repository.h"
#include "match/blocs/publish_status_bloc.h"
#include "match/loading/frame_rate.h"
#include "match/loading/match_load_messenger.h"
#include "match/publishing/publish_status_match_repository_wrapper.h"
#include "match/repository/match_repository.h"
#include "match/repository/network_activity_match_repository_wrapper.h"
#include "match/repository/server_time_match_repository_wrapper.h"
#include "platform/device/devices.h"
#include "scene/shared_services.h"
#include "services/migration/legacy_migration.h"
#include "services/pacing/stat_tracker.h"
#include "services/settings/game_settings_messenger.h"

namespace pelmar {
namespace {

using enum Lifetime;

// Builds the repository from the inside out, each wrapper owning the one before it. A call thus
// enters at the network activity, passes the publish status and the server time, and reaches the
// host last; the answer takes the way back. Changing the order changes what each wrapper sees.
std::unique_ptr<IMatchRepository> MakeMatchRepository(Container& from) {
  auto host = std::make_unique<MatchRepository>(from.Resolve<ITopicMessageBus>(), from.Resolve<AppStateLogger>());
  auto timed = std::make_unique<ServerTimeMatchRepositoryWrapper>(std::move(host), from.Resolve<ServerTime>());
  auto tracked =
      std::make_unique<PublishStatusMatchRepositoryWrapper>(std::move(timed), from.Resolve<PublishStatusBloc>());
  return std::make_unique<NetworkActivityMatchRepositoryWrapper>(std::move(tracked), from.Resolve<NetworkActivity>());
}

void RegisterMatchFlow(ContainerBuilder& builder) {
  // Handed over as a function that gets the container, so it can ask for NetworkActivity and
  // ServerTime although they are registered further down.
  builder.RegisterFactory<IMatchRepository>(Single, MakeMatchRepository);
  builder.Register<GameUIRepository>(Single);
  builder.Register<NetworkActivity>(Single);
  // Not one for each scope: the blitz clock must read the very estimate that the repository calibrates.
  builder.Register<ServerTime>(Single);
}

void RegisterEntryPoints(ContainerBuilder& builder) {
  builder.RegisterEntryPoint<GameSettingsMessenger>(Single);
  builder.RegisterEntryPoint<PlatformClientListener>(Single);
  builder.RegisterEntryPoint<FrameRate>(Single);
  builder.RegisterEntryPoint<LegacyMigration>(Scoped);
  builder.RegisterEntryPoint<MatchLoadMessenger>(Scoped);
  builder.RegisterEntryPoint<StatTracker>(Single);
}

}  // namespace

void AppLifetimeScope::RegisterServices(ContainerBuilder& builder) {
  _devices.RegisterIn(builder);
  _devices.RegisterNetworkIn(builder);
  RegisterHostLink(builder);
  RegisterMatchFlow(builder);
  RegisterSharedAppServices(builder);
  RegisterEntryPoints(builder);
}

void AppLifetimeScope::RegisterHostLink(ContainerBuilder& builder) {
  // The bridge and the listener are only referred to and must outlive this scope, whereas the
  // client info and the user are its own members. Whoever resolves the user gets this one shared
  // object, so a sign-in is seen everywhere.
  builder.RegisterComponent(_bridge).As<ITopicMessageBridge>();
  builder.RegisterComponent(_lifecycleListener);
  builder.RegisterInstance(_clientInfo);
  builder.RegisterInstance(_localUser);
  builder.Register<TopicMessageBus>(Single).As<ITopicMessageBus>();
}

}  // namespace pelmar
