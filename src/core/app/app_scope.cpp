/*
 * Registers the edition's services, then logs the launch and starts loading the game scene once
 * the container is built.
 */
#include "core/app/app_scope.h"

#include "core/app/scene_loader.h"
#include "core/logs/app_state_logger.h"

namespace pelmar {

AppScope::~AppScope() {
  if (_isCounted) --_instantiateCount;
}

void AppScope::Configure(ContainerBuilder& builder) {
  RegisterServices(builder);
  builder.RegisterBuildCallback([this](Container& container) { OnBuildComplete(container); });
}

void AppScope::OnBuildComplete(Container& container) {
  container.Resolve<AppStateLogger>().Log("APP LAUNCHED");
  _tasks.Start(container.Resolve<SceneLoader>().LoadScene(_gameScene));
}

void AppScope::OnBuilt() {
  // Set before the check, so that a refused twin takes back its own increment when it is
  // destroyed: 1, 2, then 1 again.
  _isCounted = true;
  if (_instantiateCount++ > 0)
    throw InvalidOperationError("More than one AppLifetimeScope objects should not be instantiated");
}

}  // namespace pelmar
