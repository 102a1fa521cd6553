#pragma once

/// The game's drawings, put on screen.

#include <string>

#include "platform/ui/scene/scene_object.h"
#include "platform/ui/visuals/image.h"
#include "scene/widgets/theme.h"

namespace pelmar {

/// The drawing assets/<name>.svg.
Image& Art(SceneObject& parent, std::string name, const Place& place);

/// One of assets/icons.
Image& Icon(SceneObject& parent, const std::string& icon, Color tint = Theme::kIvory,
            const Place& place = Place::Centered(Vec2(Theme::kIconSize)));

/// A round portrait, which starts as the placeholder.
Image& Avatar(SceneObject& parent, const Place& place);

/// The cloth behind everything, stretched over the parent and on to the window's edges.
SceneObject& Felt(SceneObject& parent);

/// How a bone is pictured outside a game.
struct BonePicture {
  int First = 0;  ///< The upper half, or the left one.
  int Second = 0;
  bool IsSideways = false;
  bool HasColoredPips = true;
  float Scale = 0.5f;
};

/// The object takes up the room of the bone's face, so that bones in a row touch.
SceneObject& PicturedBone(SceneObject& parent, const BonePicture& bone);

}  // namespace pelmar
