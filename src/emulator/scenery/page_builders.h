#pragma once

/// \file
/// What is on each of the emulator's pages. Each fills `column`, which scrolls, and gives it the page's view.

#include "platform/ui/scene/scene_object.h"

namespace pelmar {

class MenuNav;

void BuildLoginPage(SceneObject& column);
void BuildMatchesPage(SceneObject& column);
void BuildCreateMatchPage(SceneObject& column, MenuNav& nav);
void BuildSettingsPage(SceneObject& column);
void BuildConsolePage(SceneObject& column);

}  // namespace pelmar
