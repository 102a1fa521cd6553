#pragma once

namespace pelmar {

class ContinueGameModal;
class ExitGameModal;
class SceneObject;
class SoloGameOptionsMenu;
class SoloMainMenu;
class SoloSettingsMenu;

/// Every screen of the solo edition but the table. The scope registers the four menus; the rest inject themselves.
struct SoloMenus {
  /// To be switched off during a match. It is transparent: the felt is the scene's.
  SceneObject& Root;
  SoloMainMenu& MainMenu;
  SoloGameOptionsMenu& GameOptions;
  SoloSettingsMenu& Settings;
  ContinueGameModal& ContinueModal;
  /// Lies outside `Root`, over the table and its modals.
  ExitGameModal& ExitModal;
};

SoloMenus BuildSoloMenus(SceneObject& scene);

}  // namespace pelmar
