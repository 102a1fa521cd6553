#pragma once

namespace pelmar {

class ContinueGameModal;
class SceneObject;
class SoloGameOptionsMenu;
class SoloMainMenu;

/// The page with the three targets, the four opponents and the start button.
SoloGameOptionsMenu& BuildOptionsPage(SceneObject& page, SoloMainMenu& mainMenu, ContinueGameModal& continueModal);

}  // namespace pelmar
