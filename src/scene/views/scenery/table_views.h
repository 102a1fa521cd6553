#pragma once

#include "scene/views/game_view_refs.h"

namespace pelmar {

/// Builds the bones and every place where they can lie in `table`, which covers the canvas and has yet to wake.
GameViewRefs::TableViews BuildTableViews(SceneObject& table);

}  // namespace pelmar
