#pragma once

#include "core/records/platform_client_rect.h"
#include "platform/ui/scene/stage.h"

namespace pelmar::PlatformClientRectConverter {

/// Where the host finds an element on its screen.
inline PlatformClientRect Convert(const SceneObject& element) {
  const Rect pixels = Stage::Current().Canvas().ToWindow(element.WorldBounds());
  return {.Left = pixels.X, .Top = pixels.Y, .Width = pixels.Width, .Height = pixels.Height};
}

}  // namespace pelmar::PlatformClientRectConverter
