/*
 * Hands the bones of the set out to the views in OnCreated, then keeps a table indexed by pip
 * values, so that finding a view needs no search. The table reflects the values at the time of
 * filing, so after a view's values change, Reset must run before lookups match them.
 */
#include "scene/views/bones/bone_views.h"

#include <stdexcept>

#include "platform/runtime/errors.h"
#include "rules/bones/bone_set.h"

namespace pelmar {

void BoneViews::OnCreated() {
  const std::vector<BoneView*> views = Object().FindAll<BoneView>();
  if (views.size() != BoneSet::Values().size()) throw Error("Couldn't find all BoneViews on setup.");
  auto view = views.begin();
  // The size check above keeps this iterator from running past the last view.
  for (const Bone bone : BoneSet::Values()) (*view++)->SetPips(bone.TopValue(), bone.BottomValue());
  File(views);
}

BoneView& BoneViews::operator[](Bone bone) const {
  BoneView* view = bone.IsMarker() ? nullptr : _byValues[SlotOf(bone.TopValue(), bone.BottomValue())];
  if (view == nullptr) throw std::out_of_range("No bone view for \"" + bone.Key() + "\"");
  return *view;
}

std::vector<BoneView*> BoneViews::Values() const {
  std::vector<BoneView*> views;
  views.reserve(BoneSet::Values().size());
  for (BoneView* view : _byValues)
    if (view != nullptr) views.push_back(view);
  return views;
}

// Values returns a separate list, so File can clear the table before it reads the views.
void BoneViews::Reset() { File(Values()); }

void BoneViews::File(const std::vector<BoneView*>& views) {
  _byValues.fill(nullptr);
  for (BoneView* view : views) {
    BoneView*& slot = _byValues[SlotOf(view->TopValue(), view->BottomValue())];
    // The first view filed under a key keeps it.
    if (slot == nullptr) slot = view;
  }
}

}  // namespace pelmar
