#pragma once

namespace pelmar {

class PlayerUIManager;
class SceneObject;

/// The two panels on `sheet`, and their scoring banner on `bannerSheet`. Both sheets cover the canvas.
PlayerUIManager& BuildPlayerPanels(SceneObject& sheet, SceneObject& bannerSheet);

}  // namespace pelmar
