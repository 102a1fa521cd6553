#pragma once

#include "platform/ui/scene/handle.h"

/// Questions about a scene object or component that may have gone with its scene.
namespace pelmar::EngineObjectExtensions {

template <class T>
T* OrNull(const Handle<T>& obj) {
  return obj.Get();
}

template <class T>
bool IsNullOrDestroyed(const Handle<T>& obj) {
  return OrNull(obj) == nullptr;
}

}  // namespace pelmar::EngineObjectExtensions
