/*
 * Derives the parking spot and the board's rectangle; BoardCenter and BoardSize must be set before
 * Setup runs.
 */
#include "scene/views/game_layout.h"

#include "scene/widgets/ui_screen_manager.h"

namespace pelmar::GameLayout {

float ScreenWidth() { return UiScreenManager::Instance()->ScreenSize().x; }

void Setup() {
  DefaultBonePos = {ScreenWidth(), 0};
  BoardRect = Rect::FromCenterAndSize(BoardCenter, BoardSize);
}

}  // namespace pelmar::GameLayout
