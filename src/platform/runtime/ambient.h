#pragma once

#include <utility>

#include "platform/runtime/errors.h"
#include "platform/runtime/type_name.h"

namespace pelmar {

/// The base of the few things that exist once for a running game and are reached from anywhere, such as the frame
/// loop. Whoever starts the game owns them; while one lives, it is `T::Current()`. They end in reverse order of birth.
template <class T>
class Ambient {
 public:
  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

  static bool Exists() { return _current != nullptr; }

  static T& Current() {
    if (!Exists()) throw InvalidOperationError("There is no " + TypeName<T>());
    return static_cast<T&>(*_current);
  }

 protected:
  Ambient() : _previous(std::exchange(_current, this)) {}
  ~Ambient() { _current = _previous; }

 private:
  static inline Ambient* _current = nullptr;
  Ambient* _previous;
};

}  // namespace pelmar
