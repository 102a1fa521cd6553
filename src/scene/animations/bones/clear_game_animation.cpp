/*
 * Resets the table in one step, without a tween: panels and indicators go, the hand is reset, and
 * each bone view is put to rest. It completes within Run itself.
 */
#include "scene/animations/bones/clear_game_animation.h"

#include "scene/animations/bones/bone_move.h"
#include "scene/hud/game_over/game_over_modal_manager.h"
#include "scene/views/board/play_indicator.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/boneyard/boneyard_view.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hands/first_move_indicator.h"
#include "scene/views/hands/players_hand.h"

namespace pelmar {

void ClearGameAnimation::Run(GameViewRefs& gameViewRefs) {
  gameViewRefs.BoneyardView().Hide();
  gameViewRefs.GameOverModalManager().Hide();
  ClearAllBonesAndNubbins();
  Complete();
}

void ClearGameAnimation::ClearAllBonesAndNubbins() const {
  Views().PlayerHand().Reset();
  Views().PlayIndicator().Hide();
  Views().FirstMoveIndicator().Stop();
  ClearEveryBone();
}

void ClearGameAnimation::ClearEveryBone() const {
  // Goes through the views and not through a game's lists, so it also catches bones that an
  // interrupted animation left anywhere.
  for (BoneView* view : Views().BoneViews().Values()) SetBoneToDefaults(*view);
}

void ClearGameAnimation::SetBoneToDefaults(BoneView& boneView) const {
  // A finger may still be on it.
  boneView.SetTouchEnabled(false);
  PutAtRest(boneView, Views().DefaultBoneParent());
}

}  // namespace pelmar
