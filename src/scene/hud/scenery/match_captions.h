#pragma once

namespace pelmar {

class GameStatsView;
class MatchDescriptionView;
class SceneObject;

// The small print round the top of the table. Each sheet covers the canvas.

MatchDescriptionView& BuildMatchDescription(SceneObject& sheet);
GameStatsView& BuildGameStats(SceneObject& sheet);

}  // namespace pelmar
