#pragma once

#include "platform/runtime/option.h"
#include "platform/runtime/stream.h"

namespace pelmar::FunctionalStreamExtensions {

/// The values of the filled options; the empty ones are dropped.
template <class T>
Stream<T> WhereSomething(const Stream<Option<T>>& obs) {
  return obs.Where(&Option<T>::IsSomething).Map([](const Option<T>& option) { return *option; });
}

}  // namespace pelmar::FunctionalStreamExtensions
