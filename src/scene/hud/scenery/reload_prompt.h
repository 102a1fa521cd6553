#pragma once

namespace pelmar {

class GameReloader;
class SceneObject;

/// `sheet` covers the canvas, and stays active while the prompt is hidden.
GameReloader& BuildReloadPrompt(SceneObject& sheet);

}  // namespace pelmar
