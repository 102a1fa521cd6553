#pragma once

namespace pelmar::ArrayExtensions {

/// Runs the action on each element, in index order.
void ForEach(const auto& array, auto&& action) {
  for (const auto& element : array) action(element);
}

}  // namespace pelmar::ArrayExtensions
