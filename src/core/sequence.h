#pragma once

#include <type_traits>

namespace pelmar {

/// A marker of progress through the steps of an enumeration, which only moves forward.
template <class T>
class Sequence {
  static_assert(std::is_enum_v<T>, "Must be enum type");

 public:
  explicit Sequence(T startState) : _currentState(startState), _startState(startState) {}

  T Current() const { return _currentState; }
  bool IsAt(T step) const { return _currentState == step; }
  bool HasReached(T step) const { return _currentState >= step; }
  bool IsPast(T step) const { return _currentState > step; }
  bool IsBefore(T step) const { return _currentState < step; }

  /// False, and nothing changes, when the step has been reached already.
  bool AdvanceTo(T next) {
    if (HasReached(next)) return false;
    _currentState = next;
    return true;
  }

  void Reset() { _currentState = _startState; }

 private:
  T _currentState;
  T _startState;
};

}  // namespace pelmar
