#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/container_builder.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

/// Gives a scene its container of services: built when the scene wakes, disposed when the scene has been destroyed.
/// The scope can be resolved from it as a `LifetimeScope`. Destroying a scope also destroys its child scopes' scenes.
class LifetimeScope : public Component {
 public:
  /// False until the build is over, and for good if it failed.
  bool IsBuilt() const { return _services != nullptr; }
  /// Raises an `InvalidOperationError` unless the scope is built.
  Container& Services() const;

  /// Makes this the parent of every scope that is built until the subscription ends.
  Subscription AdoptNewScopes();

 protected:
  virtual void Configure(ContainerBuilder& builder) = 0;
  /// The container is built and its entry points have started.
  virtual void OnBuilt() {}

 private:
  void OnTreeCreated() final;
  void OnDestroyed() final;
  void OnTreeDestroyed() final { Dispose(); }

  void Build();
  void Dispose();

  std::unique_ptr<Container> _services;
  LifetimeScope* _parent = nullptr;
  std::vector<LifetimeScope*> _children;
};

}  // namespace pelmar
