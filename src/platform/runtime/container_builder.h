#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/runtime/container.h"

namespace pelmar {
namespace detail {

/// Stands for any parameter of Service's constructor, and becomes it by resolving it.
template <class Service, std::size_t Position>
struct Dependency {
  Container& From;

  template <class T>
  requires(std::is_class_v<T> && !std::same_as<std::remove_cv_t<T>, Service>) operator T&() const {
    return From.Resolve<std::remove_cv_t<T>>();
  }

  template <class T>
  requires std::is_class_v<T>
  operator T*() const { return From.TryResolve<std::remove_cv_t<T>>(); }
};

inline constexpr std::size_t kMostDependencies = 16;

/// Calls the constructor with the fewest parameters.
template <class Service, std::size_t... Positions>
std::shared_ptr<Service> Construct([[maybe_unused]] Container& container, std::index_sequence<Positions...>) {
  if constexpr (std::is_constructible_v<Service, Dependency<Service, Positions>...>) {
    // Braces, so that the parameters are resolved from left to right.
    return std::shared_ptr<Service>(new Service{Dependency<Service, Positions>{container}...});
  } else {
    static_assert(sizeof...(Positions) < kMostDependencies, "No constructor takes only references and pointers");
    return Construct<Service>(container, std::make_index_sequence<sizeof...(Positions) + 1>());
  }
}

}  // namespace detail

/// Collects the registrations of one scope. Each is resolved as its own class, and as those named with `As`.
class ContainerBuilder {
 public:
  template <class T>
  class Entry {
   public:
    explicit Entry(Registration& registration) : _registration(registration) {}

    template <class Interface>
    Entry& As() {
      _registration.Casts[KeyOf<Interface>()] = [](void* instance) -> void* {
        return static_cast<Interface*>(static_cast<T*>(instance));
      };
      return *this;
    }

   private:
    friend ContainerBuilder;
    Registration& _registration;
  };

  /// A class whose constructor asks for its collaborators: references are required, pointers optional.
  template <class T>
  Entry<T> Register(Lifetime lifetime) {
    return Add<T>(lifetime,
                  [](Container& container) { return detail::Construct<T>(container, std::index_sequence<>()); });
  }

  /// A function of the container that gives a unique or shared pointer to a T.
  template <class T>
  Entry<T> RegisterFactory(Lifetime lifetime, auto factory) {
    return Add<T>(lifetime, [factory](Container& container) { return std::shared_ptr<T>(factory(container)); });
  }

  /// An object that somebody else owns, and that outlives the scope.
  template <class T>
  Entry<T> RegisterInstance(T& instance) {
    return Add<T>(Lifetime::Single, [&instance](Container&) { return std::shared_ptr<T>(&instance, [](T*) {}); });
  }

  /// A scene component, which the scope injects (see Container::Inject) when it is built.
  template <class T>
  Entry<T> RegisterComponent(T& component) {
    auto entry = RegisterInstance(component);
    entry._registration.Inject = [&component](Container& container, void*) { container.Inject(component); };
    return entry;
  }

  /// A class that is made when the scope is built, and whose `Start`, if it has one, is then called.
  template <class T>
  Entry<T> RegisterEntryPoint(Lifetime lifetime) {
    auto entry = Register<T>(lifetime);
    entry._registration.Start = []([[maybe_unused]] void* instance) {
      if constexpr (requires(T & entryPoint) { entryPoint.Start(); }) static_cast<T*>(instance)->Start();
    };
    return entry;
  }

  void RegisterBuildCallback(std::function<void(Container&)> callback) {
    _registry.BuildCallbacks.push_back(std::move(callback));
  }

  /// What to construct the Container from; the builder is empty afterwards.
  Registry Finish() { return std::exchange(_registry, {}); }

 private:
  template <class T>
  Entry<T> Add(Lifetime lifetime, std::function<std::shared_ptr<void>(Container&)> make) {
    _registry.Registrations.push_back(
        std::make_shared<Registration>(Registration{.Type = &typeid(T), .Life = lifetime, .Make = std::move(make)}));
    return Entry<T>(*_registry.Registrations.back()).template As<T>();
  }

  Registry _registry;
};

}  // namespace pelmar
