#pragma once

/// Places to type in, and lists longer than the screen.

#include <string>

#include "platform/ui/controls/text_input.h"
#include "scene/widgets/buttons.h"

namespace pelmar {

TextInput& TextField(SceneObject& parent, std::string name, std::string placeholder,
                     const Place& place = kControlPlace);

/// Gives a column that scrolls inside `place`, and is cut off at its edges. The frame is the column's parent. Where
/// there is more above or below, the column fades into `ground`, the colour that it lies on.
SceneObject& ScrollList(SceneObject& parent, const Place& place, Color ground, float spacing = Theme::kGap);
/// The same, straight on the felt, into which it fades.
SceneObject& ScrollListOnFelt(SceneObject& parent, const Place& place, float spacing = Theme::kGap);

}  // namespace pelmar
