#pragma once

#include <concepts>
#include <memory>

namespace pelmar {

/// Something that a `Handle` can refer to: a scene object or a component.
class Destroyable {
 public:
  Destroyable(const Destroyable&) = delete;
  Destroyable& operator=(const Destroyable&) = delete;

  bool IsDestroyed() const { return !_life; }
  /// Expires when this is destroyed.
  std::weak_ptr<const void> Life() const { return _life; }

 protected:
  Destroyable() = default;
  ~Destroyable() = default;

  void ExpireHandles() { _life.reset(); }

 private:
  std::shared_ptr<const void> _life = std::make_shared<bool>();
};

[[noreturn]] void ThrowEmptyHandle();

/// Refers to a scene object or component that may be destroyed before its holder, and can tell.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : _target(target), _life(target ? target->Life() : std::weak_ptr<const void>()) {}
  Handle(T& target) : Handle(&target) {}
  template <std::derived_from<T> Derived>
  Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  /// Null when the handle is empty or its target has been destroyed.
  T* Get() const { return _life.expired() ? nullptr : _target; }
  explicit operator bool() const { return !_life.expired(); }

  /// Both throw `InvalidOperationError` when there is no target.
  T& operator*() const {
    if (_life.expired()) ThrowEmptyHandle();
    return *_target;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  std::weak_ptr<const void> _life;
};

}  // namespace pelmar
