#pragma once

namespace pelmar {

class SceneObject;
class SoloMainMenu;
class SoloSettingsMenu;

/// The page with the pips, the haptics and the volume.
SoloSettingsMenu& BuildSettingsPage(SceneObject& page, SoloMainMenu& mainMenu);

}  // namespace pelmar
