/*
 * Drives component callbacks from two lists: components scheduled for frames and trees doomed to
 * be destroyed. Waking a batch marks it awake, and Refresh derives the running state from awake,
 * enabled and active, calling OnEnabled or OnDisabled when it flips. Update starts and updates
 * what is scheduled, while DestroyDoomed ends doomed trees in rounds before it frees them.
 */
#include "platform/ui/scene/lifecycle.h"

#include <algorithm>

#include "platform/runtime/errors.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {
namespace {

void Call(Component& component, void (Component::*callback)()) {
  RunReportingErrors([&] { (component.*callback)(); });
}

}  // namespace

void Lifecycle::Wake(SceneObject& tree) {
  // Set before the callbacks, so a component that one of them adds to this tree wakes through
  // Attach; the list taken below would miss it.
  tree.VisitTree([](SceneObject& object) { object._isAwake = true; });
  Wake(tree.ComponentsOfTree());
}

void Lifecycle::Wake(const std::vector<Component*>& components) {
  for (Component* component : components) Call(*component, &Component::OnCreated);
  for (Component* component : components) Call(*component, &Component::OnTreeCreated);
  // Set only after both passes, so a Refresh from inside OnCreated or OnTreeCreated cannot enable
  // a component early.
  for (Component* component : components) component->_isAwake = true;
  for (Component* component : components) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
  const bool shouldRun = component._isAwake && component._isEnabled && component.Object().IsActiveInScene();
  // The new state is stored before the callback, so a nested Refresh compares against it and does
  // not repeat the call.
  if (std::exchange(component._isRunning, shouldRun) == shouldRun) return;
  component.MarkChanged();
  Schedule(component);
  Call(component, shouldRun ? &Component::OnEnabled : &Component::OnDisabled);
}

bool Lifecycle::NeedsFrames(const Component& component) {
  // A component without updates still needs a frame for its OnStart: running but not started gives
  // true, and false once it has started.
  return component._isRunning && (component._wantsUpdates || !component._hasStarted);
}

void Lifecycle::Schedule(Component& component) {
  if (NeedsFrames(component) && !std::exchange(component._isScheduled, true)) _scheduled.push_back(&component);
}

void Lifecycle::Unschedule() {
  // The flags are recomputed first and the erase goes by them, so _isScheduled keeps matching
  // membership in the list.
  for (Component* component : _scheduled) component->_isScheduled = NeedsFrames(*component);
  std::erase_if(_scheduled, [](const Component* component) { return !component->_isScheduled; });
}

void Lifecycle::Update() {
  // By index, as callbacks schedule more components.
  for (std::size_t i = 0; i < _scheduled.size(); ++i) {
    Component& component = *_scheduled[i];
    // What an OnStart schedules is appended and reached by this same loop, so it starts in this
    // frame too.
    if (component._isRunning && !std::exchange(component._hasStarted, true)) Call(component, &Component::OnStart);
  }
  for (std::size_t i = 0; i < _scheduled.size(); ++i) {
    Component& component = *_scheduled[i];
    // The _hasStarted test holds back components scheduled during this loop that have yet to
    // start; their turn comes in the next frame.
    if (component._hasStarted && NeedsFrames(component)) Call(component, &Component::OnUpdate);
  }
  Unschedule();
}

void Lifecycle::TellAppPaused(SceneObject& tree, bool paused) { TellRunning(tree, &Component::OnAppPaused, paused); }

void Lifecycle::TellAppFocused(SceneObject& tree, bool focused) {
  TellRunning(tree, &Component::OnAppFocused, focused);
}

void Lifecycle::TellRunning(SceneObject& tree, void (Component::*callback)(bool), bool value) {
  for (Component* component : tree.ComponentsOfTree())
    if (component->_isRunning) RunReportingErrors([&] { (component->*callback)(value); });
}

void Lifecycle::Doom(SceneObject& tree) { _doomed.push_back(&tree); }

void Lifecycle::DestroyDoomed() {
  if (_doomed.empty()) return;
  // Any callback may doom more objects, or add components to the doomed.
  std::vector<Component*> ended;
  for (;;) {
    // If ending tree A dooms tree B, round one ends A, round two ends B, round three gives both
    // their OnTreeDestroyed and round four frees them.
    if (const std::vector<Component*> living = LivingDoomedComponents(); !living.empty()) {
      End(living);
      ended.insert(ended.end(), living.begin(), living.end());
    } else if (!ended.empty()) {
      for (SceneObject* tree : _doomed) tree->VisitTree([](SceneObject& object) { object.ExpireHandles(); });
      for (Component* component : std::exchange(ended, {})) Call(*component, &Component::OnTreeDestroyed);
    } else {
      return FreeDoomed();
    }
  }
}

std::vector<Component*> Lifecycle::LivingDoomedComponents() const {
  std::vector<Component*> components;
  for (const SceneObject* tree : _doomed) tree->AppendComponentsOfTree(components);
  std::erase_if(components, [](const Component* component) { return component->IsDestroyed(); });
  return components;
}

void Lifecycle::End(const std::vector<Component*>& components) {
  for (Component* component : components) {
    // With _isAwake cleared, Refresh stops a running component, so the whole batch is disabled
    // before the first OnDestroyed.
    component->_isAwake = false;
    Refresh(*component);
  }
  for (Component* component : components) {
    if (component->IsDestroyed()) continue;  // Listed twice: under a doomed object and under its doomed ancestor.
    Call(*component, &Component::OnDestroyed);
    // DestroyDoomed counts on IsDestroyed() holding from here on; otherwise the next round would
    // end the component again.
    component->ExpireHandles();
    component->_subscriptions.Clear();
    component->_tasks.CancelAll();
  }
}

void Lifecycle::FreeDoomed() {
  // Drops the pointers to components about to be freed. They no longer run, so none of them needs
  // frames.
  Unschedule();
  std::vector<std::unique_ptr<SceneObject>> trees;
  // Detached trees are kept until all are out: a doomed object may lie under another, and freeing
  // the ancestor first would leave its pointer dangling.
  for (SceneObject* tree : std::exchange(_doomed, {})) trees.push_back(tree->Detach());
}

}  // namespace pelmar
