/*
 * Builds a scope and makes its services on demand. Lookups climb from a scope through its parents,
 * and both they and the build end in InstanceOf, which keeps one instance per registration and
 * scope.
 */
#include "platform/runtime/container.h"

#include <algorithm>

#include "platform/runtime/errors.h"
#include "platform/runtime/subscription.h"
#include "platform/runtime/type_name.h"

namespace pelmar {
namespace {

// Keys are pointer types, so the text is cut at its last asterisk: "Foo*" becomes "Foo".
std::string NameOfKey(const std::type_info& key) {
  const std::string pointer = TypeName(key);
  return pointer.substr(0, pointer.rfind('*'));
}

}  // namespace

Container::Container(Registry registry, Container* parent) : _registry(std::move(registry)), _parent(parent) {
  try {
    Build();
  } catch (...) {
    // A constructor that throws gets no destructor call, so what was already made is destroyed
    // here, newest first.
    DestroyInstances();
    throw;
  }
}

void Container::Build() {
  const auto& registrations = _registry.Registrations;
  for (const auto& registration : registrations) {
    if (registration->Inject) InstanceOf(*registration);
  }
  for (const auto& callback : _registry.BuildCallbacks) callback(*this);
  // Entry points are all made before the first is started, so a Start can count on the others
  // being there.
  for (const auto& registration : registrations) {
    if (registration->Start) InstanceOf(*registration);
  }
  for (const auto& registration : registrations) {
    if (registration->Start) registration->Start(InstanceOf(*registration));
  }
}

void Container::DestroyInstances() {
  while (!_owned.empty()) _owned.pop_back();
}

void* Container::Require(const std::type_info& type) {
  if (auto* instance = Find(type)) return instance;
  const auto needer =
      _underConstruction.empty() ? "" : ", which " + TypeName(*_underConstruction.back()->Type) + " needs";
  throw InvalidOperationError("Nothing is registered as " + NameOfKey(type) + needer);
}

// The nearest scope wins, and within it the earliest matching registration. If a parent registers
// a service and a child asks for it, a Single is made and kept in the parent, a Scoped in the
// child.
void* Container::Find(const std::type_info& type) {
  for (auto* scope = this; scope; scope = scope->_parent) {
    for (const auto& registration : scope->_registry.Registrations) {
      const auto cast = registration->Casts.find(type);
      if (cast == registration->Casts.end()) continue;
      auto& home = registration->Life == Lifetime::Single ? *scope : *this;
      return cast->second(home.InstanceOf(*registration));
    }
  }
  return nullptr;
}

void* Container::InstanceOf(const Registration& registration) {
  if (const auto known = _instances.find(&registration); known != _instances.end()) return known->second;
  auto made = Make(registration);
  auto* instance = _instances[&registration] = made.get();
  // Whatever Make resolved in this scope is already in the list, so destroying from the back ends
  // a service before those its constructor asked for.
  _owned.push_back(std::move(made));
  // A component is known before it is injected, so components may refer to each other.
  if (registration.Inject) registration.Inject(*this, instance);
  return instance;
}

std::shared_ptr<void> Container::Make(const Registration& registration) {
  // If A needs B and B needs A, the list holds A and B when A comes up again, and the throw stops
  // an endless recursion.
  if (std::ranges::count(_underConstruction, &registration) > 0) {
    throw InvalidOperationError(TypeName(*registration.Type) + " depends on itself");
  }
  _underConstruction.push_back(&registration);
  const Subscription finish([this] { _underConstruction.pop_back(); });
  return registration.Make(*this);
}

}  // namespace pelmar
