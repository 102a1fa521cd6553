#pragma once

#include <algorithm>
#include <utility>

#include "platform/runtime/random.h"

/// Operations on any list.
namespace pelmar::ListExtensions {

/// Permutes the list in place. Unlike std::shuffle, a seed gives the same order with every standard library.
template <typename List>
void Shuffle(List& list) {
  Random random;
  for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.Next(n)], list[n - 1]);
}

/// Removes the first equal element for each of the objects.
template <typename List, typename Objects>
void RemoveObjectsInList(List& list, const Objects& objectsToRemove) {
  for (const auto& object : objectsToRemove) {
    if (auto found = std::find(list.begin(), list.end(), object); found != list.end()) list.erase(found);
  }
}

}  // namespace pelmar::ListExtensions
