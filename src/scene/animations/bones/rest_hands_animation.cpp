#include "scene/animations/bones/rest_hands_animation.h"

#include "scene/views/bones/bone_views.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hands/players_hand.h"

namespace pelmar {
namespace {

/// Enough to tell from a hand that can play, and still enough to read every pip.
constexpr float kRestingAlpha = 0.45f;

}  // namespace

void RestHandsAnimation::Run(GameViewRefs& gameViewRefs) {
  const SceneObject &playersHand = gameViewRefs.PlayerHand().BonesParent(),
                    &opponentsHand = gameViewRefs.OpponentHand();
  for (BoneView* view : gameViewRefs.BoneViews().Values()) {
    if (view->IsChildOf(playersHand) || view->IsChildOf(opponentsHand)) view->SetAlpha(kRestingAlpha);
  }
  Complete();
}

}  // namespace pelmar
