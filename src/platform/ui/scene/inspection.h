#pragma once

#include <map>
#include <string>

#include "platform/ui/drawing/geometry.h"

namespace pelmar {

class SceneObject;
class Stage;

/// What a player would see of the scene, in words and window pixels. Labels and controls go by their objects' names;
/// those without a name are left out, and of two with one name the foremost counts.
namespace Inspection {

/// The text of every label that is active, not transparent and in sight.
std::map<std::string, std::string> VisibleLabels(Stage& stage);

/// The box of every control that a tap at the centre of that box would work.
std::map<std::string, Rect> ReachableControls(Stage& stage);

Rect WindowBox(Stage& stage, const SceneObject& object);

/// Active, not transparent and at least partly on the canvas.
bool IsVisible(Stage& stage, const SceneObject& object);

}  // namespace Inspection
}  // namespace pelmar
