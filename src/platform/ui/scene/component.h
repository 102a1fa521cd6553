#pragma once

#include <utility>

#include "platform/runtime/subscription.h"
#include "platform/runtime/task.h"
#include "platform/ui/scene/handle.h"

namespace pelmar {

class Composition;
class SceneObject;
class Stage;
struct Appearance;

/// A behaviour attached to a scene object, which owns it. An error in a callback is reported and the frame goes on.
///
/// A tree wakes when it has been built (a scene, or `SceneObject::Instantiate`; a component added to a tree that is
/// awake wakes at once). Every component gets `OnCreated`, active or not, in tree order; then every one gets
/// `OnTreeCreated`, where scopes inject; then the active ones get `OnEnabled`.
///
/// A tree is destroyed at the frame's end. Every running component gets `OnDisabled`; then every one gets
/// `OnDestroyed` and loses its tasks and subscriptions; then scopes dispose their containers; only then is it freed.
class Component : public Destroyable {
 public:
  virtual ~Component() = default;

  /// Neither may be called from a constructor.
  SceneObject& Object() const { return *_object; }
  Stage& GetStage() const;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled);
  /// True from `OnEnabled` until `OnDisabled`.
  bool IsActiveAndEnabled() const { return _isRunning; }

  /// Keeps a subscription for as long as the component lives.
  void Keep(Subscription subscription);

 protected:
  Component() = default;

  virtual void OnCreated() {}
  virtual void OnTreeCreated() {}
  virtual void OnEnabled() {}
  /// Once, in the first frame that finds the component active and enabled, before any update.
  virtual void OnStart() {}
  /// Every frame while it is active and enabled, but only after `SetUpdating(true)`.
  virtual void OnUpdate() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnTreeDestroyed() {}

  /// Both reach only components that are active and enabled.
  virtual void OnAppPaused(bool /*paused*/) {}
  virtual void OnAppFocused(bool /*focused*/) {}

  /// Asks for `OnUpdate`, or stops it. May be called from a constructor.
  void SetUpdating(bool updating);

  /// Changes how the object and everything under it is shown.
  virtual void Affect(Appearance&) const {}
  /// Adds what the component shows to the frame.
  virtual void Compose(Composition&, const Appearance&) {}

  /// Says that `Affect` or `Compose` would now give something else.
  void MarkChanged();
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    MarkChanged();
  }

  /// Both end when the component is destroyed.
  TaskScope _tasks;
  Subscriptions _subscriptions;

 private:
  friend class Composition;
  friend class Lifecycle;
  friend class SceneObject;

  SceneObject* _object = nullptr;
  bool _isEnabled = true;
  bool _isAwake = false;
  bool _isRunning = false;
  bool _hasStarted = false;
  bool _wantsUpdates = false;
  bool _isScheduled = false;
};

}  // namespace pelmar
