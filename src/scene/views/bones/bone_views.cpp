#include "scene/views/bones/bone_views.h"

#include "platform/runtime/errors.h"
#include "rules/bones/bone_set.h"

namespace pelmar {

void BoneViews::OnCreated() {
  const std::vector<BoneView*> views = Object().FindAll<BoneView>();
  if (views.size() != BoneSet::Values().size()) throw Error("Couldn't find all BoneViews on setup.");
  auto view = views.begin();
  for (const Bone bone : BoneSet::Values()) (*view++)->SetPips(bone.TopValue(), bone.BottomValue());
  File(views);
}

std::vector<BoneView*> BoneViews::Values() const {
  std::vector<BoneView*> views;
  views.reserve(_boneViews.size());
  for (const auto& [key, view] : _boneViews) views.push_back(view);
  return views;
}

void BoneViews::Reset() { File(Values()); }

void BoneViews::File(const std::vector<BoneView*>& views) {
  _boneViews.clear();
  for (BoneView* view : views) _boneViews.emplace(view->Key(), view);
}

}  // namespace pelmar
