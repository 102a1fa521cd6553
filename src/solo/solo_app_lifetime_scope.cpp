/*
 * Registers the services that last as long as the solo app: devices, shared services, the client's
 * and user's data, match storage and the entry points. Matches are stored by a solo repository
 * inside a wrapper that is given the PublishStatusBloc, and code that asks for IMatchRepository
 * gets the wrapper.
 */
#include "solo/solo_app_lifetime_scope.h"

#include "match/blocs/publish_status_bloc.h"
#include "match/loading/frame_rate.h"
#include "match/publishing/publish_status_match_repository_wrapper.h"
#include "platform/device/devices.h"
#include "scene/shared_services.h"
#include "services/config/platform_services_config.h"
#include "services/pacing/stat_tracker.h"
#include "solo/solo_match_repository.h"
#include "solo/solo_saved_game_manager.h"

namespace pelmar {
namespace {

std::unique_ptr<IMatchRepository> MakeMatchRepository(Container& container) {
  auto saving = std::make_unique<SoloMatchRepository>(container.Resolve<SoloSavedGameManager>());
  // The wrapper takes ownership of the saving repository, so nothing else holds it.
  return std::make_unique<PublishStatusMatchRepositoryWrapper>(std::move(saving),
                                                               container.Resolve<PublishStatusBloc>());
}

}  // namespace

void SoloAppLifetimeScope::RegisterServices(ContainerBuilder& builder) {
  using enum Lifetime;
  _devices.RegisterIn(builder);
  RegisterSharedAppServices(builder);
  builder.RegisterInstance(_clientInfo);
  builder.RegisterInstance(_localUser);
  // The function is handed over and not called here, so it can resolve SoloSavedGameManager
  // although that is registered further down.
  builder.RegisterFactory<IMatchRepository>(Single, MakeMatchRepository);
  builder.RegisterEntryPoint<FrameRate>(Single);
  builder.Register<SoloSavedGameManager>(Scoped);
  builder.RegisterEntryPoint<StatTracker>(Single);
  builder.RegisterEntryPoint<PlatformServicesConfig>(Single);
}

}  // namespace pelmar
