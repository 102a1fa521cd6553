#pragma once

#include "platform/runtime/task.h"
#include "platform/ui/visuals/image.h"

namespace pelmar {

/// Puts a picture on an image when its fetch completes, unless the image is gone by then.
inline Task<> ShowWhenFetched(Task<Sprite> fetch, Handle<Image> image) {
  Sprite sprite = co_await fetch;
  if (image) image->SetSprite(std::move(sprite));
}

}  // namespace pelmar
