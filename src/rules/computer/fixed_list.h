#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace pelmar {

/// A short list held in place, so that the search copies a position without allocating.
template <typename T, std::uint8_t Capacity>
class FixedList {
 public:
  FixedList() = default;
  FixedList(std::initializer_list<T> items) {
    for (const T& item : items) Add(item);
  }

  int Size() const { return _size; }
  bool Any() const { return _size > 0; }
  bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

  T* begin() { return _items.data(); }
  T* end() { return _items.data() + _size; }
  const T* begin() const { return _items.data(); }
  const T* end() const { return _items.data() + _size; }

  /// Fails when the list is full.
  void Add(const T& item) {
    _items.at(_size) = item;
    ++_size;
  }

  void AddIfNew(const T& item) {
    if (!Contains(item)) Add(item);
  }

  /// Removes the first equal item, and tells whether there was one.
  bool Remove(const T& item) {
    T* found = std::find(begin(), end(), item);
    if (found == end()) return false;
    std::move(found + 1, end(), found);
    --_size;
    return true;
  }

 private:
  std::array<T, Capacity> _items{};
  std::uint8_t _size = 0;
};

}  // namespace pelmar
