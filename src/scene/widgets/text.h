#pragma once

/// Labels in the game's type. `name` is what a label can be found by; one that nobody looks for has none.

#include <string>

#include "platform/ui/scene/scene_object.h"
#include "platform/ui/visuals/label.h"
#include "scene/widgets/theme.h"

namespace pelmar {

/// One line, which ends in an ellipsis when it is too long.
Label& Text(SceneObject& parent, std::string name, std::string text, const TextLook& look, const Place& place);
/// The same, as wide as a page's content and one line high: for a column.
Label& Text(SceneObject& parent, std::string name, std::string text, const TextLook& look = Theme::kBody);

/// One line that is set smaller when it is too long.
Label& FittedText(SceneObject& parent, std::string name, std::string text, const TextLook& look, const Place& place);

/// Wraps in its width, and is as high as it needs to be.
Label& Paragraph(SceneObject& parent, std::string name, std::string text, const TextLook& look = Theme::kBody);

/// The small heading over a group of controls, such as "PLAY TO".
Label& Caption(SceneObject& parent, std::string text);

/// The place of one line of a column.
Place LineOf(const TextLook& look);

}  // namespace pelmar
