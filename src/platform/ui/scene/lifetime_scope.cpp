/*
 * Builds a scene's container when its tree is created, under the scope that was adopting new ones
 * at that moment. On destruction, the scope first dooms its children's scenes, and once those have
 * ended too, containers are released children first.
 */
#include "platform/ui/scene/lifetime_scope.h"

#include "platform/runtime/errors.h"
#include "platform/ui/scene/injection.h"
#include "platform/ui/scene/stage.h"

namespace pelmar {

Container& LifetimeScope::Services() const {
  if (!_services) throw InvalidOperationError("The scope of '" + Object().Name() + "' is not built");
  return *_services;
}

Subscription LifetimeScope::AdoptNewScopes() {
  const Handle<LifetimeScope> previous = std::exchange(GetStage()._parentOfNewScopes, this);
  // The handle on the root shows whether the stage still exists, which the captured reference
  // cannot tell.
  return Subscription([root = Handle(GetStage().Root()), &stage = GetStage(), previous] {
    if (root) stage._parentOfNewScopes = previous;
  });
}

void LifetimeScope::OnTreeCreated() {
  _parent = GetStage()._parentOfNewScopes.Get();
  if (_parent) _parent->_children.push_back(this);
  Build();
  OnBuilt();
}

void LifetimeScope::Build() {
  ContainerBuilder builder;
  builder.RegisterInstance(*this);
  builder.RegisterBuildCallback([this](Container& services) {
    for (Injection* injection : Object().Scene().FindAll<Injection>()) injection->Run(services);
  });
  Configure(builder);
  // _services is set only when the constructor returns, so Services() on this scope still raises
  // while the container is being built.
  _services = std::make_unique<Container>(builder.Finish(), _parent ? &_parent->Services() : nullptr);
}

void LifetimeScope::OnDestroyed() {
  for (LifetimeScope* child : _children) child->Object().Scene().Destroy();
}

void LifetimeScope::Dispose() {
  while (!_children.empty()) _children.back()->Dispose();
  // Each child erases itself from _children in its Dispose, which ends the loop above. A second
  // Dispose, from the child's own callback, finds nothing to do.
  _services.reset();
  if (LifetimeScope* parent = std::exchange(_parent, nullptr)) std::erase(parent->_children, this);
}

}  // namespace pelmar
