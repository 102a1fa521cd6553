#pragma once

namespace pelmar {

class GameOverModal;
class PlayerUIManager;
class SceneObject;
struct HudOptions;

/// The modal and its action buttons. `sheet` covers the canvas, and stays active while the modal is hidden.
GameOverModal& BuildGameOverCard(SceneObject& sheet, PlayerUIManager& players, const HudOptions& options);

}  // namespace pelmar
