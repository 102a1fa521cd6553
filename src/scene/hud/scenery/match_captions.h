#pragma once

/// \file
/// The small print round the top of the table. Each sheet covers the canvas.

namespace pelmar {

class GameStatsView;
class MatchDescriptionView;
class SceneObject;

MatchDescriptionView& BuildMatchDescription(SceneObject& sheet);
GameStatsView& BuildGameStats(SceneObject& sheet);

}  // namespace pelmar
