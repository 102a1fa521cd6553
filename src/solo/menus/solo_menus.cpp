/*
 * Assembles the solo menus under one root and animates the turns between the three pages. A single
 * Animator on the root serves the main menu, the page turns and the rules modal, which is how a
 * flag set by the menu moves the pages. The order of construction follows the references: the main
 * menu and the continue modal come before the options page that needs them, and the main menu is
 * given the options menu afterwards.
 */
#include "solo/menus/solo_menus.h"

#include "platform/ui/scene/injection.h"
#include "scene/widgets/motion.h"
#include "solo/menus/rate_prompt_modal.h"
#include "solo/menus/screens/home_page.h"
#include "solo/menus/screens/modals.h"
#include "solo/menus/screens/options_page.h"
#include "solo/menus/screens/rules_modal.h"
#include "solo/menus/screens/settings_page.h"
#include "solo/menus/solo_game_options_menu.h"
#include "solo/menus/solo_main_menu.h"
#include "solo/menus/solo_settings_menu.h"

namespace pelmar {
namespace {

/// The other pages lie to the right of the first.
constexpr Vec2 kPageTravel{140, 0};

struct Pages {
  SceneObject& Home;
  SceneObject& Options;
  SceneObject& Settings;
};

Pages AddPages(SceneObject& root) {
  const auto page = [&root](const char* name) -> SceneObject& { return root.AddChild(name, Place::Fill()); };
  return {page("home-page"), page("options-page"), page("settings-page")};
}

Tween TurnTo(SceneObject& page, const Pages& pages) {
  // Home is recognized by its address and gets (-140, 0), the other pages (140, 0), so going back
  // moves the opposite way from going forward.
  Tween turn = SlideIn(page, &page == &pages.Home ? -kPageTravel : kPageTravel);
  // The pages that aren't wanted fade during the slide. Both are included because the turn isn't
  // told which page was in view.
  for (SceneObject* other : {&pages.Home, &pages.Options, &pages.Settings})
    if (other != &page) turn.With(FadeOut(*other));
  return turn;
}

Tween CutToHome(const Pages& pages) {
  // Switches the other pages off outright, so that they aren't seen fading when a match starts.
  return TurnTo(pages.Home, pages).Set(ActiveOf(pages.Options), false).Set(ActiveOf(pages.Settings), false);
}

void AnimatePages(Animator& animator, const Pages& pages, SoloMainMenu& menu) {
  animator.Layer()
      .When(SoloMainMenu::kGameOptions, TurnTo(pages.Options, pages).OnStart([&menu] { menu.OnShowGameOptions(); }))
      .When(SoloMainMenu::kSettings, TurnTo(pages.Settings, pages))
      .On(SoloMainMenu::kDefault, CutToHome(pages))
      .Otherwise(TurnTo(pages.Home, pages));
}

RatePromptModal& AddRatePrompt(SceneObject& root) {
  auto& object = root.AddChild("rate-prompt");
  // The prompt has its own Animator, apart from the one that turns the pages.
  return InjectFromScene(object.Add<RatePromptModal>(object.Add<Animator>()));
}

}  // namespace

SoloMenus BuildSoloMenus(SceneObject& scene) {
  auto& root = scene.AddChild("menus", Place::Fill());
  auto& animator = root.Add<Animator>();
  auto& mainMenu = root.Add<SoloMainMenu>(animator, AddRatePrompt(root));
  const Pages pages = AddPages(root);
  auto& continueModal = BuildContinueModal(root);
  auto& options = BuildOptionsPage(pages.Options, mainMenu, continueModal);
  auto& settings = BuildSettingsPage(pages.Settings, mainMenu);
  // Closes the circle between the two menus; until this call the main menu has no options menu to
  // notify.
  mainMenu.SetGameOptionsMenu(options);
  BuildHomePage(pages.Home, animator, mainMenu, BuildBridgeModal(root));
  BuildRulesModal(root, animator, mainMenu);
  AnimatePages(animator, pages, mainMenu);
  // The exit modal is built under the scene, so switching the root off during a match doesn't take
  // it away.
  return {root, mainMenu, options, settings, continueModal, BuildExitModal(scene)};
}

}  // namespace pelmar
