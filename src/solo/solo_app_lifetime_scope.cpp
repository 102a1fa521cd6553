#include "solo/solo_app_lifetime_scope.h"

#include "core/host/topic_message_serializer.h"
#include "core/scene_loader.h"
#include "match/blocs/bloc_watch.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/blocs/publish_status_bloc.h"
#include "match/loading/frame_rate.h"
#include "match/match_updater.h"
#include "match/publishing/publish_status_match_repository_wrapper.h"
#include "platform/device/devices.h"
#include "services/config/platform_services_config.h"
#include "services/pacing/stat_tracker.h"
#include "services/reports/api_orvik_request.h"
#include "services/settings/game_settings.h"
#include "services/settings/game_settings_cacher.h"
#include "solo/solo_match_repository.h"
#include "solo/solo_saved_game_manager.h"

namespace pelmar {
namespace {

std::unique_ptr<IMatchRepository> MakeMatchRepository(Container& container) {
  auto saving = std::make_unique<SoloMatchRepository>(container.Resolve<SoloSavedGameManager>());
  return std::make_unique<PublishStatusMatchRepositoryWrapper>(std::move(saving),
                                                               container.Resolve<PublishStatusBloc>());
}

}  // namespace

void SoloAppLifetimeScope::RegisterServices(ContainerBuilder& builder) {
  using enum Lifetime;
  _devices.RegisterIn(builder);
  builder.RegisterInstance(_clientInfo);
  builder.RegisterInstance(_localUser);
  builder.RegisterFactory<IMatchRepository>(Single, MakeMatchRepository);
  builder.Register<ApiOrvikRequest>(Single);
  builder.Register<WatchingAppStateLogger>(Single).As<AppStateLogger>().As<IAppStateLogger>();
  builder.Register<GameSettings>(Single);
  builder.Register<GameSettingsCacher>(Single);
  builder.Register<GameTurnBloc>(Single);
  builder.Register<MatchBloc>(Single);
  builder.Register<MatchLoaderBloc>(Single);
  builder.Register<MatchUpdater>(Single);
  builder.Register<PublishStatusBloc>(Single);
  builder.Register<SceneLoader>(Single);
  builder.Register<TopicMessageSerializer>(Single);
  builder.RegisterEntryPoint<FrameRate>(Single);
  builder.Register<SoloSavedGameManager>(Scoped);
  builder.RegisterEntryPoint<StatTracker>(Single);
  builder.RegisterEntryPoint<PlatformServicesConfig>(Single);
}

}  // namespace pelmar
