#pragma once

namespace pelmar {

class Animator;
class SceneObject;
class SoloMainMenu;

/// How to play, in words and pictured bones. `animator` is the menu's.
void BuildRulesModal(SceneObject& parent, Animator& animator, SoloMainMenu& menu);

}  // namespace pelmar
