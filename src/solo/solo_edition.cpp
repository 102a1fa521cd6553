/*
 * Sets up the solo edition as two scenes: SoloApp, which holds the controller and the app scope,
 * and the game scene, defined by name with the function that builds its table and menus.
 */
#include "solo/solo_edition.h"

#include "core/app/app_controller.h"
#include "platform/device/shell/shell.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/scene/injection.h"
#include "scene/flow/match_scene_configuration.h"
#include "services/sound/audio_haptics.h"
#include "solo/menus/exit_game_modal.h"
#include "solo/solo_app_lifetime_scope.h"
#include "solo/solo_game_lifetime_scope.h"
#include "solo/solo_game_over_modal_actions.h"
#include "solo/solo_reload_actions.h"

namespace pelmar {
namespace {

// The game scope casts the table's GameOverActions to SoloGameOverModalActions, so the component
// added here must stay of that type.
GameOverModalActions& AddGameOverActions(SceneObject& object, const GameOverModalActions::Parts& parts) {
  return object.Add<SoloGameOverModalActions>(parts);
}

void BuildGameScene(SceneObject& scene) {
  const TableScene table = BuildTableScene(scene, {.IsHosted = false, .AddGameOverActions = AddGameOverActions});
  const SoloMenus menus = BuildSoloMenus(scene);
  table.Configuration.DisableDuringMatch(menus.Root);
  // Binds to the modal and not to menus, a local that ends with this function.
  table.Hud.ExitButton.OnClick([&exitModal = menus.ExitModal] { exitModal.OpenModal(); });
  InjectFromScene(scene.Add<SoloReloadActions>(table.Hud.Reloader));
  scene.Add<SoloGameLifetimeScope>(table, menus);
}

}  // namespace

void StartSoloEdition(Shell& shell) {
  // Defined before SoloApp is added, whose scope carries this same scene name.
  shell.Stage().DefineScene(SoloAppLifetimeScope::kGameScene, BuildGameScene);
  shell.Stage().AddScene("SoloApp", [&shell](SceneObject& scene) {
    scene.Add<AppController>();
    scene.Add<AudioHaptics>();
    scene.Add<SoloAppLifetimeScope>(shell.Devices());
  });
}

}  // namespace pelmar
