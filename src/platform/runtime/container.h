#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace pelmar {

class Container;

/// Which scopes share one instance of a service.
enum class Lifetime {
  Single,  ///< One instance, in the scope that registers it, shared with its children.
  Scoped,  ///< One instance in each scope that resolves it.
};

/// What a service is looked up by. It is the type of a pointer, so that asking for a class needs only its declaration.
template <class T>
const std::type_info& KeyOf() {
  return typeid(std::remove_cv_t<T>*);
}

/// How one thing is made and what it can be asked for as. ContainerBuilder writes these.
struct Registration {
  const std::type_info* Type = nullptr;
  Lifetime Life = Lifetime::Single;
  std::function<std::shared_ptr<void>(Container&)> Make;
  std::function<void(Container&, void*)> Inject;  ///< Set for a scene component.
  std::function<void(void*)> Start;               ///< Set for an entry point.
  std::unordered_map<std::type_index, void* (*)(void*)> Casts;
};

/// All that a scope is built from.
struct Registry {
  std::vector<std::shared_ptr<Registration>> Registrations;
  std::vector<std::function<void(Container&)>> BuildCallbacks;
};

/// One scope of services. It makes each when it is first asked for, and destroys them in reverse order of creation.
class Container {
 public:
  /// Injects the components, runs the build callbacks, makes the entry points and then starts them.
  /// The parent must outlive this scope.
  explicit Container(Registry registry, Container* parent = nullptr);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container() { DestroyInstances(); }

  /// A missing registration or a cycle raises an InvalidOperationError that names the type.
  template <class T>
  T& Resolve() {
    return *static_cast<T*>(Require(KeyOf<T>()));
  }

  /// Null when nothing is registered as a T.
  template <class T>
  T* TryResolve() {
    return static_cast<T*>(Find(KeyOf<T>()));
  }

  /// Calls the target's `SetDependencies` with what its parameters ask for: references are required, pointers optional.
  template <class T>
  void Inject(T& target) {
    if constexpr (requires { &T::SetDependencies; }) Call(target, &T::SetDependencies);
  }

 private:
  template <class Parameter>
  Parameter ResolveParameter() {
    if constexpr (std::is_pointer_v<Parameter>) {
      return TryResolve<std::remove_cv_t<std::remove_pointer_t<Parameter>>>();
    } else {
      return Resolve<std::remove_cvref_t<Parameter>>();
    }
  }

  template <class T, class Owner, class... Parameters>
  void Call(T& target, void (Owner::*method)(Parameters...)) {
    // Braces, so that the parameters are resolved from left to right.
    std::tuple<Parameters...> arguments{ResolveParameter<Parameters>()...};
    std::apply(std::bind_front(method, &target), arguments);
  }

  void Build();
  void DestroyInstances();
  void* Require(const std::type_info& type);
  void* Find(const std::type_info& type);
  void* InstanceOf(const Registration& registration);
  std::shared_ptr<void> Make(const Registration& registration);

  Registry _registry;
  Container* _parent;
  std::unordered_map<const Registration*, void*> _instances;
  std::vector<std::shared_ptr<void>> _owned;
  std::vector<const Registration*> _underConstruction;
};

}  // namespace pelmar
