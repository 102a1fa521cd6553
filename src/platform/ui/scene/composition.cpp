/*
 * Flattens the scene tree into lists of drawings, touch areas and labels, sorted back to front.
 * `Rebuild` walks the tree, handing each object's appearance down to its children, while running
 * components add themselves through `Draw` and `Add`. The other methods then read the sorted
 * lists. Areas and labels are kept as plain pointers, so they must outlive their use here.
 */
#include "platform/ui/scene/composition.h"

#include <algorithm>

#include "platform/ui/input/touch_area.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {
namespace {

/// Rounding may leave a canvas that fills the window this much short of it.
constexpr float kRoundingSlack = 0.01f;

template <class Entries>
void SortBackToFront(Entries& entries) {
  // Entries arrive in tree order, and a stable sort keeps it among equal keys, so a child stays in
  // front of its parent.
  std::ranges::stable_sort(entries, {}, [](const auto& entry) { return entry.Order; });
}

bool Covers(const Rect& outer, const Rect& inner) {
  return outer.XMin() <= inner.XMin() && outer.XMax() >= inner.XMax() && outer.YMin() <= inner.YMin() &&
         outer.YMax() >= inner.YMax();
}

}  // namespace

void Composition::Rebuild(SceneObject& root, const Rect& window) {
  _window = window.Expanded(-kRoundingSlack);
  _canvas = root.Bounds();
  _items.clear();
  _itemOrder.clear();
  _touchables.clear();
  _labels.clear();
  Walk(root, {.Clip = _canvas});
  SortBackToFront(_itemOrder);
  SortBackToFront(_touchables);
  SortBackToFront(_labels);
}

void Composition::Walk(SceneObject& object, const Appearance& parent) {
  if (!object.IsActive()) return;
  const Appearance appearance = AppearanceOf(object, parent);
  // Leaves out everything below as well, so a fully transparent object takes no touches either.
  if (appearance.Alpha <= 0) return;
  for (const auto& component : object._components)
    if (component->IsActiveAndEnabled()) component->Compose(*this, appearance);
  for (const auto& child : object._children) Walk(*child, appearance);
}

Appearance Composition::AppearanceOf(SceneObject& object, const Appearance& parent) const {
  Appearance own = parent;
  own.Bounds = object.BoundsIn(parent.Bounds);
  own.ToCanvas = parent.ToCanvas * object.ToParentIn(parent.Bounds);
  // The clip itself is inherited, but the way of clipping is not, or each child would cut at its
  // own bounds too.
  own.Clips = Clipping::AsParent;
  for (const auto& component : object._components)
    if (component->IsActiveAndEnabled()) component->Affect(own);
  // An object that changes layer escapes its ancestors' clips. This comes first, so that
  // `AtBounds` below still narrows the fresh clip.
  if (own.Order.Layer != parent.Order.Layer) own.Clip = _canvas;
  if (own.Clips == Clipping::AtWindow) own.Clip = _window;
  if (own.Clips == Clipping::AtBounds) own.Clip = own.Clip.Intersection(own.ToCanvas.Apply(own.Bounds));
  if (own.Clips == Clipping::AtTopAndBottom) {
    const Rect bounds = own.ToCanvas.Apply(own.Bounds);
    own.Clip = Rect::FromMinMax({_window.XMin(), bounds.YMin()}, {_window.XMax(), bounds.YMax()});
  }
  return own;
}

void Composition::Draw(Shape shape, const Appearance& appearance) {
  // A clip that covers the whole window cuts nothing that shows, so the item goes without one.
  const auto clip = Covers(appearance.Clip, _window) ? Nothing : Something(appearance.Clip);
  // The order is kept apart with an index, so that sorting moves small entries instead of shapes.
  _itemOrder.push_back({appearance.Order, _items.size()});
  _items.push_back({std::move(shape), appearance.Bounds, appearance.ToCanvas, appearance.Alpha, clip});
}

void Composition::Add(TouchArea& area, const Appearance& appearance) {
  if (appearance.TakesTouches) _touchables.push_back({appearance.Order, {&area, appearance.Clip}});
}

void Composition::Add(const Label& label, const Appearance& appearance) {
  if (appearance.IsInSight()) _labels.push_back({appearance.Order, &label});
}

void Composition::TakeItems(std::vector<DrawItem>& items) {
  items.clear();
  for (const auto& index : _itemOrder) items.push_back(std::move(_items[index.Value]));
  // The items have been moved from, so a second call before the next `Rebuild` gives an empty
  // list.
  _itemOrder.clear();
}

TouchArea* Composition::AreaAt(Vec2 point) const {
  // Searched from the back of the list, so the first hit is the foremost. The clip rules out parts
  // of an area that are cut off from view.
  const auto hit = std::find_if(_touchables.rbegin(), _touchables.rend(), [point](const auto& entry) {
    return entry.Value.Clip.Contains(point) && entry.Value.Area->Object().ContainsWorldPoint(point);
  });
  return hit == _touchables.rend() ? nullptr : hit->Value.Area;
}

std::vector<TouchArea*> Composition::Areas() const {
  std::vector<TouchArea*> areas;
  areas.reserve(_touchables.size());
  for (const auto& entry : _touchables) areas.push_back(entry.Value.Area);
  return areas;
}

std::vector<const Label*> Composition::Labels() const {
  std::vector<const Label*> labels;
  labels.reserve(_labels.size());
  for (const auto& entry : _labels) labels.push_back(entry.Value);
  return labels;
}

}  // namespace pelmar
