#pragma once

#include <typeinfo>

/// Counts the live objects of classes that should have only one, and warns of a second.
namespace pelmar::InstanceTracker {

void Register(const std::type_info& type);
void Deregister(const std::type_info& type);

template <class T>
void Register(const T& instance) {
  Register(typeid(instance));
}

template <class T>
void Deregister(const T& instance) {
  Deregister(typeid(instance));
}

/// A member that keeps its owner registered for as long as it lives: `Registration _tracked{*this};`.
class Registration {
 public:
  template <class Owner>
  explicit Registration(const Owner& /*owner*/) : _type(typeid(Owner)) {
    Register(_type);
  }
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;
  ~Registration() { Deregister(_type); }

 private:
  const std::type_info& _type;
};

}  // namespace pelmar::InstanceTracker
