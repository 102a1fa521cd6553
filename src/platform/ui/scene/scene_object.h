#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/scene/anchored_rect.h"
#include "platform/ui/scene/component.h"
#include "platform/ui/scene/handle.h"

namespace pelmar {

/// A named rectangle in the scene's tree, which owns its components and its children. Later children lie in front.
class SceneObject final : public AnchoredRect, public Destroyable {
 public:
  using Builder = std::function<void(SceneObject&)>;

  ~SceneObject();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  SceneObject& AddChild(std::string name, const Place& place = {});
  /// Adds a child whose components wake only when `build` has made them all. If that throws, nothing is left.
  SceneObject& Instantiate(std::string name, const Builder& build, const Place& place = {});

  /// Null for the stage's root.
  SceneObject* Parent() const { return _parent; }
  /// Becomes the last child of `parent`. It stays as it is on the canvas, or else keeps its local values.
  void SetParent(SceneObject& parent, bool keepWorldPlace = true);
  /// A copy, so the tree may change while it is walked.
  std::vector<SceneObject*> Children() const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  int SiblingIndex() const;
  /// An index out of range gives the nearest end.
  void SetSiblingIndex(int index);
  /// The first object of that name at any depth below this one, or null.
  SceneObject* Find(std::string_view name) const;
  /// The child of the stage's root that this object is, or is under.
  SceneObject& Scene() { return _parent && _parent->_parent ? _parent->Scene() : *this; }
  /// True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;

  bool IsActive() const { return _isActive; }
  /// It and all its ancestors are active.
  bool IsActiveInScene() const { return _isActiveInScene; }
  void SetActive(bool active);

  /// Both take effect at the end of the frame.
  void Destroy();
  void DestroyChildren();
  /// `Destroy` has been called on this very object.
  bool IsDoomed() const { return _isDoomed; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components)
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (const auto& component : _components)
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    return all;
  }
  /// Every `T` on this object or below it, inactive ones included, in tree order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (Component* component : ComponentsOfTree())
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    return all;
  }
  /// The first of `FindAll`, or null.
  template <class T>
  T* Find() const {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

 private:
  friend class Component;
  friend class Composition;
  friend class Lifecycle;
  friend class Stage;

  SceneObject(Stage& stage, SceneObject* parent, std::string name, const Place& place);

  void MarkChanged() override;
  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  void RefreshActivity();
  /// Parents first. `visit` must leave the tree's shape alone.
  void VisitTree(const Builder& visit);
  std::vector<Component*> ComponentsOfTree() const;
  void AppendComponentsOfTree(std::vector<Component*>& all) const;

  Stage& _stage;
  SceneObject* _parent;
  std::string _name;
  // Children are freed first, as they may refer to the components.
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<SceneObject>> _children;
  bool _isActive = true;
  bool _isActiveInScene;
  bool _isAwake;
  bool _isDoomed = false;
};

}  // namespace pelmar
