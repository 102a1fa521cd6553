#pragma once

#include <functional>

#include "platform/runtime/container.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

/// Has the scope of its scene inject a component that the scope does not register. See `InjectFromScene`.
class Injection : public Component {
 public:
  explicit Injection(std::function<void(Container&)> inject) : _inject(std::move(inject)) {}

  /// Only the first call counts.
  void Run(Container& services);

 protected:
  void OnTreeCreated() override;

 private:
  std::function<void(Container&)> _inject;
};

/// Calls the component's `SetDependencies` when its scene's scope is built, before the entry points start; or, when the
/// scope is built already, as soon as the component wakes.
template <class T>
T& InjectFromScene(T& component) {
  component.Object().template Add<Injection>([&component](Container& services) { services.Inject(component); });
  return component;
}

}  // namespace pelmar
