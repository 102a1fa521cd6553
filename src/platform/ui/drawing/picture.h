#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelmar {

/// One pixel of a picture; the colour is not multiplied by the opacity.
struct Pixel {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  std::uint8_t A = 0;

  bool operator==(const Pixel&) const = default;
};

/// A grid of pixels in memory, row by row from the top left.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Pixel fill = {});

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsEmpty() const { return _pixels.empty(); }

  Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
  const Pixel& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
  Pixel* Data() { return _pixels.data(); }
  const Pixel* Data() const { return _pixels.data(); }

  /// Stretched to the new size. Shrinking averages, so that thin lines fade rather than vanish.
  Picture Resized(int width, int height) const;

  bool operator==(const Picture&) const = default;

 private:
  std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

}  // namespace pelmar
