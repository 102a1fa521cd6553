/*
 * Keeps a tree in which parents own their children and components, with a cached flag for whether
 * an object and all its ancestors are active. Moves and reorderings take the object out with
 * Detach and insert it again. Waking, enabling and destroying are handed to the stage's Lifecycle,
 * so Destroy only queues the object, which stays in the tree until Lifecycle detaches it.
 */
#include "platform/ui/scene/scene_object.h"

#include <algorithm>

#include "platform/runtime/errors.h"
#include "platform/ui/scene/stage.h"

namespace pelmar {

// A new object is itself active, so its activity in the scene equals its parent's. Under an awake
// parent its components wake as they are attached.
SceneObject::SceneObject(Stage& stage, SceneObject* parent, std::string name, const Place& place)
    : AnchoredRect(parent, place),
      _stage(stage),
      _parent(parent),
      _name(std::move(name)),
      _isActiveInScene(!parent || parent->_isActiveInScene),
      _isAwake(!parent || parent->_isAwake) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string name, const Place& place) {
  MarkChanged();
  return *_children.emplace_back(new SceneObject(_stage, this, std::move(name), place));
}

SceneObject& SceneObject::Instantiate(std::string name, const Builder& build, const Place& place) {
  SceneObject& child = AddChild(std::move(name), place);
  // While this is false, Attach wakes nothing, and the descendants that build adds inherit it.
  child._isAwake = false;
  try {
    build(child);
  } catch (...) {
    // Dropping the returned pointer frees the half-built child.
    child.Detach();
    throw;
  }
  // Under a parent still asleep, waking is left to the outer Instantiate, whose Wake covers the
  // whole tree.
  if (_isAwake) _stage._lifecycle.Wake(child);
  return child;
}

void SceneObject::SetParent(SceneObject& parent, bool keepWorldPlace) {
  // Also true for the object itself, and for the root, as every object of the stage lies within
  // it. Detach below therefore has a parent to work on.
  if (parent.IsWithin(*this)) throw InvalidOperationError("'" + _name + "' cannot be moved under itself");
  parent._children.push_back(Detach());
  _parent = &parent;
  keepWorldPlace ? AnchorInWithoutMoving(parent) : AnchorIn(parent);
  RefreshActivity();
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!_parent) return;
  std::unique_ptr<SceneObject> self = Detach();
  // The index counts the siblings left after Detach: of A, B and C, moving A to 2 gives B, C, A.
  _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

// Depth first: a match deep under the first child wins over a second child of that name.
SceneObject* SceneObject::Find(std::string_view name) const {
  for (const auto& child : _children)
    if (SceneObject* found = child->_name == name ? child.get() : child->Find(name)) return found;
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetActive(bool active) {
  _isActive = active;
  RefreshActivity();
}

void SceneObject::Destroy() {
  if (!_parent) throw InvalidOperationError("The root lives as long as its stage");
  // The flag keeps a second call from queueing the object again, which would detach it twice.
  if (!std::exchange(_isDoomed, true)) _stage._lifecycle.Doom(*this);
}

void SceneObject::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

void SceneObject::MarkChanged() {
  // Changes to an inactive object do not show, so they ask for no new arranging or composing.
  if (_isActiveInScene) _stage.MarkChanged();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._object = this;
  if (_isAwake) _stage._lifecycle.Wake({&added});
  return added;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  // Needs a parent. _parent is left as it was, and SetSiblingIndex uses it to put the object back.
  const auto slot = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*slot);
  _parent->_children.erase(slot);
  MarkChanged();
  return self;
}

void SceneObject::RefreshActivity() {
  const auto isActiveNow = [](const SceneObject& o) {
    return o._isActive && (!o._parent || o._parent->_isActiveInScene);
  };
  // Descendants depend on this flag and their own _isActive, so if it is unchanged, so are they.
  if (_isActiveInScene == isActiveNow(*this)) return;
  // Parents are visited first, so each child reads its parent's new flag.
  VisitTree([&](SceneObject& object) { object._isActiveInScene = isActiveNow(object); });
  // Goes to the stage directly, as the object's own MarkChanged would ignore one that has just
  // become inactive.
  _stage.MarkChanged();
  // All flags are final before the first callback, and the list is a copy, so callbacks may add
  // components or children.
  for (Component* component : ComponentsOfTree()) _stage._lifecycle.Refresh(*component);
}

void SceneObject::VisitTree(const Builder& visit) {
  visit(*this);
  for (const auto& child : _children) child->VisitTree(visit);
}

std::vector<Component*> SceneObject::ComponentsOfTree() const {
  std::vector<Component*> all;
  AppendComponentsOfTree(all);
  return all;
}

void SceneObject::AppendComponentsOfTree(std::vector<Component*>& all) const {
  for (const auto& component : _components) all.push_back(component.get());
  for (const auto& child : _children) child->AppendComponentsOfTree(all);
}

}  // namespace pelmar
