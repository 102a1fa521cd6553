/*
 * Adds up frame time and, once more than a period has gathered, swaps in another random sprite, at
 * most one a frame.
 */
#include "scene/widgets/ui_sprite_animation_orvik.h"

#include "platform/runtime/frame_loop.h"
#include "platform/runtime/random.h"

namespace pelmar {

UiSpriteAnimationOrvik::UiSpriteAnimationOrvik(Image& image, std::vector<Sprite> sprites, int fps)
    : _image(image), _sprites(std::move(sprites)), _fps(fps) {
  // ShowAnotherSprite draws until the index changes, which would never end with a single sprite,
  // and the period divides by the fps.
  SetUpdating(_sprites.size() > 1 && _fps > 0);
}

void UiSpriteAnimationOrvik::OnUpdate() {
  auto& loop = FrameLoop::Current();
  loop.KeepAwake();
  _delta += loop.DeltaTime();
  const float period = 1 / static_cast<float>(_fps);
  if (_delta <= period) return;
  // The remainder counts towards the next sprite: at 30 fps, 0.040 s leaves about 0.007 s.
  _delta -= period;
  ShowAnotherSprite();
}

void UiSpriteAnimationOrvik::ShowAnotherSprite() {
  const int previous = _lastRandomIndex;
  while (_lastRandomIndex == previous) _lastRandomIndex = Random::Shared().Next(static_cast<int>(_sprites.size()));
  _image.SetSprite(_sprites[static_cast<std::size_t>(_lastRandomIndex)]);
}

}  // namespace pelmar
