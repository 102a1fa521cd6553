#pragma once

#include <memory>
#include <string>

namespace pelmar {

class Picture;

/// Something to show: one of the game's SVG drawings, or a picture such as an avatar. Copies are cheap and share it.
class Sprite {
 public:
  /// No sprite: draws nothing.
  Sprite() = default;

  /// The drawing assets/<name>.svg, as in "icons/back". It must have a viewBox, and is read when it is first drawn.
  static Sprite Named(std::string name);
  static Sprite FromPicture(Picture picture);

  /// Empty unless the sprite is a drawing.
  const std::string& Name() const;
  /// Null unless the sprite is a picture.
  const Picture* AsPicture() const { return _picture.get(); }

  explicit operator bool() const { return _name || _picture; }
  /// Drawings are equal by name; a picture equals only its own copies.
  bool operator==(const Sprite& other) const {
    return _picture == other._picture && (_name == other._name || Name() == other.Name());
  }

 private:
  std::shared_ptr<const std::string> _name;
  std::shared_ptr<const Picture> _picture;
};

}  // namespace pelmar
