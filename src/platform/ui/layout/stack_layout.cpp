/*
 * Sizes the object's children first, then places them in a line inside the padding. The length
 * found while sizing can set the object's own extent, and it also decides where the line starts.
 */
#include "platform/ui/layout/stack_layout.h"

#include "platform/ui/scene/scene_object.h"

namespace pelmar {

namespace {

void SetExtent(SceneObject& object, int axis, float extent) {
  axis == 0 ? object.SetWidth(extent) : object.SetHeight(extent);
}

}  // namespace

void StackLayout::Arrange() {
  const std::vector<SceneObject*> members = Members();
  const float length = SizeMembers(members);
  if (_stacking.FitsContent) SetExtent(Object(), Along(), length + _stacking.Padding.Total()[Along()]);
  // `PlaceMembers` asks for the room again, because fitting the content may just have changed it.
  PlaceMembers(members, length);
}

std::vector<SceneObject*> StackLayout::Members() const {
  std::vector<SceneObject*> members = Object().Children();
  std::erase_if(members, [](const SceneObject* child) {
    return !child->IsActive() || child->IsDoomed() || child->Get<Unstacked>();
  });
  return members;
}

Rect StackLayout::Room() const {
  const Rect bounds = Object().Bounds();
  const Insets& padding = _stacking.Padding;
  return Rect::FromMinMax(bounds.Min() + Vec2{padding.Left, padding.Bottom},
                          bounds.Max() - Vec2{padding.Right, padding.Top});
}

float StackLayout::Gaps(const std::vector<SceneObject*>& members) const {
  return members.empty() ? 0 : _stacking.Spacing * static_cast<float>(members.size() - 1);
}

float StackLayout::SizeMembers(const std::vector<SceneObject*>& members) const {
  const Vec2 room = Room().Size();
  float length = Gaps(members);
  // With a room of 320, three members and a spacing of 10, the gaps take 20 and each member gets
  // 100.
  const float shared = room[Along()] - length;
  for (SceneObject* member : members) {
    if (_stacking.StretchesAcross) SetExtent(*member, Across(), room[Across()]);
    if (_stacking.SharesEqually) SetExtent(*member, Along(), shared / static_cast<float>(members.size()));
    // Comes after the extents are set and before the size is read, since a member's own arrangers
    // may change its length, as a text's height follows its width.
    ArrangeNow(*member);
    length += member->Size()[Along()];
  }
  return length;
}

void StackLayout::PlaceMembers(const std::vector<SceneObject*>& members, float length) const {
  const Rect room = Room();
  const float start = room.Min()[Along()] + (room.Size()[Along()] - length) * _stacking.Align[Along()];
  float used = 0;
  for (SceneObject* member : members) {
    const Rect bounds = member->Bounds();
    const float extent = bounds.Size()[Along()];
    Vec2 corner = room.Min() + (room.Size() - bounds.Size()) * _stacking.Align;
    // With y up, a column counts down from its far end, so the first member is on top: in a length
    // of 200, one of 50 starts at 150.
    corner[Along()] = start + (_stacking.Direction == Axis::Horizontal ? used : length - used - extent);
    // The local position is that of the member's pivot, and `bounds.Min()` is the corner as seen
    // from there.
    member->SetLocalPosition(corner - bounds.Min());
    used += extent + _stacking.Spacing;
  }
}

}  // namespace pelmar
