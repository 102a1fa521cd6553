/*
 * Assembles the table in an order that its parts depend on: the backdrop, the match object, the
 * heads-up display and table views under it, and then the components that work on those views. The
 * result holds references into the scene, so it is of use only while the scene lives.
 */
#include "scene/table_scene.h"

#include "platform/ui/scene/injection.h"
#include "platform/ui/scene/stage.h"
#include "scene/animations/animation_queue.h"
#include "scene/flow/game_setup.h"
#include "scene/flow/match_scene_configuration.h"
#include "scene/views/game_view_setup.h"
#include "scene/views/hands/player_hand_drag_handler.h"
#include "scene/views/scenery/table_views.h"
#include "scene/views/sorting_layers.h"
#include "scene/widgets/aspect_ratio_layout.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/ui_screen_manager.h"

namespace pelmar {
namespace {

// All of this goes on the scene and not on the match, so the felt stays in sight while the match
// is switched off.
void BuildBackdrop(SceneObject& scene) {
  Stage& stage = scene.Add<UiScreenManager>().GetStage();
  stage.SetSortingLayers({SortingLayer::kBackToFront.begin(), SortingLayer::kBackToFront.end()});
  stage.SetBackground(Theme::kFeltEdge);
  scene.Add<AspectRatioLayout>();
  Felt(scene);
}

GameViewRefs::HudViews ViewsOf(const Hud& hud) {
  return {.JuiceBoxModal = hud.JuiceBox,
          .LockedRoundModal = hud.LockedRound,
          .GameOverModalManager = hud.GameOverManager,
          .PlayerUIManager = hud.Players,
          .GameStatsView = hud.Stats,
          .MatchDescriptionView = hud.Description};
}

MatchSceneConfiguration& ShowOnlyDuringMatch(SceneObject& scene, SceneObject& match) {
  auto& configuration = InjectFromScene(scene.Add<MatchSceneConfiguration>());
  configuration.EnableDuringMatch(match);
  match.SetActive(false);
  return configuration;
}

}  // namespace

TableScene BuildTableScene(SceneObject& scene, const HudOptions& hudOptions) {
  BuildBackdrop(scene);
  SceneObject& match = scene.AddChild("match", Place::Fill());
  const Hud hud = BuildHud(match, scene, hudOptions);
  // Gathers the table's views and the display's into one object, which both the view setup and the
  // animation queue take, so it has to come before them.
  auto& views = match.Add<GameViewRefs>(BuildTableViews(match), ViewsOf(hud));
  match.Add<GameViewSetup>(views);
  // Members are initialised in the order written, so the match is already off when its drag
  // handler is looked up. The result is dereferenced unchecked: the handler must have been built
  // under the match by then.
  return {.Match = match,
          .Queue = scene.Add<AnimationQueue>(views),
          .Setup = scene.Add<GameSetup>(),
          .Configuration = ShowOnlyDuringMatch(scene, match),
          .ViewRefs = views,
          .HandDragHandler = *match.Find<PlayerHandDragHandler>(),
          .Hud = hud};
}

}  // namespace pelmar
