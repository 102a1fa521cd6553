#pragma once

#include <vector>

namespace pelmar {

class Component;
class SceneObject;

/// Gives components their callbacks, in the order that `Component` promises.
class Lifecycle {
 public:
  void Wake(SceneObject& tree);
  void Wake(const std::vector<Component*>& components);
  /// Enables or disables the component if its state calls for it.
  void Refresh(Component& component);
  /// Lists the component for the frame if it has yet to start or wants updates.
  void Schedule(Component& component);
  void Update();

  void TellAppPaused(SceneObject& tree, bool paused);
  void TellAppFocused(SceneObject& tree, bool focused);

  void Doom(SceneObject& tree);
  void DestroyDoomed();

 private:
  static bool NeedsFrames(const Component& component);
  static void TellRunning(SceneObject& tree, void (Component::*callback)(bool), bool value);
  void Unschedule();
  /// Gives the components of the doomed trees that have not had their destroy callback.
  std::vector<Component*> LivingDoomedComponents() const;
  void End(const std::vector<Component*>& components);
  void FreeDoomed();

  std::vector<Component*> _scheduled;
  std::vector<SceneObject*> _doomed;
};

}  // namespace pelmar
