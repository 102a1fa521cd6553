#pragma once

#include "scene/hud/hud.h"

namespace pelmar {

class AnimationQueue;
class GameSetup;
class GameViewRefs;
class MatchSceneConfiguration;
class PlayerHandDragHandler;
class SceneObject;

/// The table that both editions share: what their scopes register, and where they add what is their own.
struct TableScene {
  /// Covers the screen, and is on only during a match.
  SceneObject& Match;
  AnimationQueue& Queue;
  GameSetup& Setup;
  MatchSceneConfiguration& Configuration;
  GameViewRefs& ViewRefs;
  PlayerHandDragHandler& HandDragHandler;
  pelmar::Hud Hud;
};

/// Builds the felt, the board, the hands, the boneyard and the heads-up display in a scene that has yet to wake.
TableScene BuildTableScene(SceneObject& scene, const HudOptions& hudOptions);

}  // namespace pelmar
