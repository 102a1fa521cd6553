/*
 * Takes its x from the bone's view, keeps its own y, and drives one animator flag; a bone without
 * a view throws.
 */
#include "scene/views/hands/first_move_indicator.h"

#include "platform/ui/animation/animator.h"
#include "scene/views/bones/bone_views.h"

namespace pelmar {

void FirstMoveIndicator::ShowAtBone(Bone bone) {
  Object().SetAnchoredPosition({_boneViews[bone].Position().x, Object().AnchoredPosition().y});
  _animator.SetBool(ShowAnimKey, true);
}

void FirstMoveIndicator::Stop() {
  if (_content.IsActive()) _animator.SetBool(ShowAnimKey, false);
}

}  // namespace pelmar
