/*
 * Assembles the hosted edition's screens and ties them to the table. The menu, the waiting view
 * and the emotes picker come first, because the hiding rules, the menu button and the match views
 * take references to them. The emotes and chat buttons follow the players' panels instead.
 */
#include "scene/hud/hosted/hosted_hud.h"

#include "platform/ui/scene/injection.h"
#include "scene/flow/match_scene_configuration.h"
#include "scene/hud/blitz/blitz_screens.h"
#include "scene/hud/emotes/chat_button.h"
#include "scene/hud/emotes/emote_screens.h"
#include "scene/hud/emotes/emotes_picker.h"
#include "scene/hud/emotes/emotes_picker_button.h"
#include "scene/hud/game_over/game_over_modal_manager.h"
#include "scene/hud/hosted/game_menu.h"
#include "scene/hud/hosted/hosted_screens.h"
#include "scene/hud/hosted/opponent_watch.h"
#include "scene/hud/hosted/waiting_for_opponent_view.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/table_scene.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hide_with_game.h"

namespace pelmar {
namespace {

/// The button comes and goes with the players' panels.
template <class View>
View& WithPanels(const Hud& hud, View& button) {
  // The tweens hold the button by reference, so it has to live as long as this layer can run.
  hud.PlayersAnimator.Layer()
      .When(PlayerUIManager::kShow, Tween().OnStart([&button] { button.Show(); }))
      .Otherwise(Tween().OnStart([&button] { button.Hide(); }));
  return button;
}

/// What the view offers is for a game in progress, so it also makes way for the result.
template <class View>
void HideWhenPlayEnds(View& view) {
  // WillShow is a static event and can outlive the view, so the subscription is handed to Keep
  // instead of being left to itself.
  HideWithGame(view).Keep(GameOverModalManager::WillShow().Subscribe([&view] { view.Hide(); }));
}

void AddMatchViews(const TableScene& table, EmotesPicker& picker) {
  BuildBlitzTimers(table.Match, table.ViewRefs.BoneViews());
  BuildNetworkIndicator(table.Match);
  // Named because it is needed twice: in the list of hosted views and by OpponentWatch.
  ChatButton& chat = WithPanels(table.Hud, BuildChatButton(table.Match));
  table.ViewRefs.AddHostedViews(
      {&BuildBlitzIntro(table.Match), &chat, &WithPanels(table.Hud, BuildEmotesButton(table.Match, picker))});
  InjectFromScene(table.Match.Add<OpponentWatch>(table.Hud.Players, chat));
}

}  // namespace

HostedHud BuildHostedHud(SceneObject& scene, const TableScene& table) {
  // Braces evaluate from left to right, so the menu is built before the waiting view, and the
  // picker last.
  const HostedHud hud{BuildGameMenu(scene), BuildWaitingView(table.Match),
                      BuildEmotesPicker(scene, table.Match, table.Hud.JuiceBox)};
  HideWhenPlayEnds(hud.Menu);
  // Gets the plain rule, without the reaction to WillShow that the menu and the picker have.
  HideWithGame(hud.Waiting);
  HideWhenPlayEnds(hud.Emotes);
  AddMenuButton(table.Hud.NavBar, hud.Menu);
  AddMatchViews(table, hud.Emotes);
  table.Configuration.DisableDuringMatch(BuildFallbackScreen(scene));
  BuildPausedOverlay(scene);
  return hud;
}

}  // namespace pelmar
