#pragma once

#include <functional>
#include <utility>

#include "platform/ui/scene/handle.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

/// Something about a scene object that a tween can change. A tween calls neither function once the object is gone.
template <class T>
struct Property {
  using Value = T;

  Property(SceneObject& target, std::function<T()> get, std::function<void(T)> set)
      : Target(target), Get(std::move(get)), Set(std::move(set)) {}

  Handle<SceneObject> Target;
  std::function<T()> Get;
  std::function<void(T)> Set;
};

}  // namespace pelmar
