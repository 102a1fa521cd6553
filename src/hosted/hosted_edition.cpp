/*
 * Assembles the hosted edition from two scenes. The first is built at once, with the app-wide
 * components, the bridge to the host and the scope that the caller gets back. The game scene is
 * just defined under its name here; its builder lays the table, then the hosted HUD on it, and
 * then adds the scope that takes both.
 */
#include "hosted/hosted_edition.h"

#include "core/app/app_controller.h"
#include "core/app/lifecycle_listener.h"
#include "core/host/flutter_tm_bridge.h"
#include "hosted/app_lifetime_scope.h"
#include "hosted/game_lifetime_scope.h"
#include "platform/device/shell/shell.h"
#include "platform/ui/scene/injection.h"
#include "scene/flow/game_setup.h"
#include "scene/hud/game_reloader.h"
#include "services/reports/remote_logger.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

void BuildGameScene(SceneObject& scene) {
  const TableScene table = BuildTableScene(scene, {.IsHosted = true});
  table.Setup.Keep(table.Hud.Reloader.OnConfirmReload.Subscribe([&setup = table.Setup] { setup.ReloadMatch(); }));
  scene.Add<GameLifetimeScope>(table, BuildHostedHud(scene, table));
}

void BuildFirstScene(SceneObject& scene, Devices& devices, IHostChannel& host) {
  scene.Add<AppController>();
  scene.Add<AudioHaptics>();
  InjectFromScene(scene.Add<RemoteLogger>());
  auto& bridge = scene.AddChild(FlutterTMBridge::BridgeObjectName).Add<FlutterTMBridge>(host);
  scene.Add<AppLifetimeScope>(devices, bridge, scene.Add<LifecycleListener>());
}

}  // namespace

void StartHostedEdition(Shell& shell) { StartHostedEditionWith(shell, shell.Host()); }

LifetimeScope& StartHostedEditionWith(Shell& shell, IHostChannel& host) {
  // Defined before the first scene is added, so that the name is known to whatever starts there.
  shell.Stage().DefineScene(AppLifetimeScope::kGameScene, BuildGameScene);
  // Borrows the host and the shell by reference, which holds because the scene must be built
  // before Get can find its scope below.
  const auto build = [&](SceneObject& scene) { BuildFirstScene(scene, shell.Devices(), host); };
  return *shell.Stage().AddScene("App", build).Get<AppLifetimeScope>();
}

}  // namespace pelmar
