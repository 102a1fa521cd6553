#pragma once

/// The menu and the small views that only the hosted edition has.

namespace pelmar {

class GameMenu;
class SceneObject;
class WaitingForOpponentView;

GameMenu& BuildGameMenu(SceneObject& parent);
void BuildNetworkIndicator(SceneObject& parent);
WaitingForOpponentView& BuildWaitingView(SceneObject& parent);
/// Gives the object that is to be on while there is no match.
SceneObject& BuildFallbackScreen(SceneObject& parent);
void BuildPausedOverlay(SceneObject& parent);

}  // namespace pelmar
