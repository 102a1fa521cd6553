#pragma once

namespace pelmar {

class Animator;
class SceneObject;
class SoloBridge;
class SoloMainMenu;

/// The first page: the game's name, the three variants, and the ways to everything else. `animator` is the menu's.
void BuildHomePage(SceneObject& page, Animator& animator, SoloMainMenu& menu, SoloBridge& bridge);

}  // namespace pelmar
