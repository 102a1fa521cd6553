/*
 * Publishes the board's place and size to GameLayout, then has the board and the hand adapt to
 * them. SetUpNextFrame does this after waiting a frame and also hides the boneyard and the play
 * indicator, whereas a resize of the canvas runs Measure alone.
 */
#include "scene/views/game_view_setup.h"

#include "platform/ui/scene/stage.h"
#include "scene/views/board/board_view.h"
#include "scene/views/board/play_indicator.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/boneyard/boneyard_view.h"
#include "scene/views/game_layout.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hands/players_hand.h"

namespace pelmar {

void GameViewSetup::OnCreated() {
  // An open boneyard stays open through a resize: nothing would open it again, and the player could not draw.
  _subscriptions += GetStage().Canvas().Resized.Subscribe([this] { Measure(); });
}

Task<> GameViewSetup::SetUpNextFrame() {
  auto frame = NextFrame();
  co_await frame;
  Measure();
  _gameViewRefs.BoneyardView().Hide();
  _gameViewRefs.PlayIndicator().Hide();
  UpdateAllPips();
}

void GameViewSetup::Measure() {
  BoardView& board = _gameViewRefs.BoardView();
  board.Anchor = board.Object().WorldPosition();
  GameLayout::BoardCenter = board.Anchor;
  GameLayout::BoardSize = board.ConstraintSize();
  // Setup builds BoardRect from the centre and size just written. It also has to come before
  // DefaultBonePos is read below, or parked bones would keep a place from the old width.
  GameLayout::Setup();
  board.GenerateZoomableMinMaxScale();
  board.Refit();
  _gameViewRefs.DefaultBoneParent().SetLocalPosition(GameLayout::DefaultBonePos);
  _gameViewRefs.PlayerHand().Layout();
}

void GameViewSetup::UpdateAllPips() {
  for (BoneView* view : _gameViewRefs.BoneViews().Values()) view->SetNeedsLayout();
}

}  // namespace pelmar
