/*
 * Runs the stored injection at most once, either from the scope's build or on waking into a scope
 * already built.
 */
#include "platform/ui/scene/injection.h"

#include "platform/ui/scene/lifetime_scope.h"

namespace pelmar {

void Injection::Run(Container& services) {
  // Emptied before the call, so a nested or later Run does nothing.
  if (const auto inject = std::exchange(_inject, nullptr)) inject(services);
}

void Injection::OnTreeCreated() {
  if (!_inject) return;
  const auto* scope = Object().Scene().Find<LifetimeScope>();
  if (scope && scope->IsBuilt()) Run(scope->Services());
}

}  // namespace pelmar
