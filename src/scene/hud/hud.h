#pragma once

#include <functional>

#include "platform/ui/scene/scene_object.h"
#include "scene/hud/game_over/game_over_modal_actions.h"

namespace pelmar {

class GameMenu;
class GameNavBar;
class GameOverModal;
class GameOverModalManager;
class GameReloader;
class GameStatsView;
class JuiceBoxModal;
class LockedRoundModal;
class MatchDescriptionView;
class PlayerUIManager;

/// The views that both editions show round the bones and over them.
struct Hud {
  GameNavBar& NavBar;
  /// Leaves the game in the hosted edition; the solo edition binds it itself.
  Button& ExitButton;
  MatchDescriptionView& Description;
  PlayerUIManager& Players;
  /// For whatever comes and goes with the panels, by `PlayerUIManager::kShow`.
  Animator& PlayersAnimator;
  GameStatsView& Stats;
  JuiceBoxModal& JuiceBox;
  LockedRoundModal& LockedRound;
  GameOverModal& GameOver;
  GameOverModalActions& GameOverActions;
  GameOverModalManager& GameOverManager;
  GameReloader& Reloader;
};

/// How the editions' displays differ.
struct HudOptions {
  /// Only with a host is there sharing, and a rematch to decline.
  bool IsHosted = false;
  /// Adds the component that answers the game-over buttons.
  std::function<GameOverModalActions&(SceneObject&, const GameOverModalActions::Parts&)> AddGameOverActions =
      [](SceneObject& object, const GameOverModalActions::Parts& parts) -> GameOverModalActions& {
    return object.Add<GameOverModalActions>(parts);
  };
};

/// Depths within the layer of banners and modals. The way out stays above the game-over modal.
namespace ModalDepth {
inline constexpr int kBanner = 0, kGameOver = 10, kExitButton = 20, kMenu = 30;
}

/// Both parents cover the canvas: `table` is on during a match, `always` also outside one.
/// The scene's scope must register the nav bar, the players, the game-over modal and its
/// actions, and in the hosted edition the reloader; the others are injected from the scene.
Hud BuildHud(SceneObject& table, SceneObject& always, const HudOptions& options);

void AddMenuButton(GameNavBar& navBar, GameMenu& menu);

}  // namespace pelmar
