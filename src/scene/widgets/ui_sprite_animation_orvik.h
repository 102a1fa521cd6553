#pragma once

#include <vector>

#include "platform/ui/visuals/image.h"

namespace pelmar {

/// A flip-book that shows its sprites in random order, and never one twice in a row.
class UiSpriteAnimationOrvik : public Component {
 public:
  static constexpr int kDefaultFps = 30;

  UiSpriteAnimationOrvik(Image& image, std::vector<Sprite> sprites, int fps = kDefaultFps);

 protected:
  void OnUpdate() override;

 private:
  void ShowAnotherSprite();

  Image& _image;
  std::vector<Sprite> _sprites;
  int _fps;
  float _delta = 0;
  int _lastRandomIndex = 0;
};

}  // namespace pelmar
