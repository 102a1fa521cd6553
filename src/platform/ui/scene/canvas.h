#pragma once

#include "platform/runtime/event.h"
#include "platform/ui/drawing/geometry.h"

namespace pelmar {

/// Scales the scene to the window. The canvas is centred in the window, and fills it unless the window's shape is
/// beyond the ratios that the scenes are made for.
class Canvas {
 public:
  static constexpr Vec2 kReferenceSize{1080, 2340};
  static constexpr float kNarrowestRatio = 0.46f;
  static constexpr float kWidestRatio = 0.75f;

  /// Raised when the window's size or the match has changed, once the scene's rectangles follow it.
  Event<> Resized;

  /// In pixels.
  Vec2 WindowSize() const { return _windowSize; }
  void SetWindowSize(Vec2 pixels);
  /// The pixels that the canvas takes up.
  Vec2 ScreenSize() const;

  /// At 0 the canvas is as wide as the reference, at 1 as high.
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match);

  float PixelsPerUnit() const;
  /// In canvas units.
  Vec2 Size() const { return ScreenSize() / PixelsPerUnit(); }
  Rect Bounds() const { return Rect::FromCenterAndSize({0, 0}, Size()); }

  /// Window pixels have their origin at the top left, with y down.
  Vec2 FromWindow(Vec2 pixel) const { return ToWindowTransform().Inverse().Apply(pixel); }
  Vec2 ToWindow(Vec2 point) const { return ToWindowTransform().Apply(point); }
  Rect ToWindow(const Rect& rect) const { return ToWindowTransform().Apply(rect); }

 private:
  Transform2D ToWindowTransform() const;

  Vec2 _windowSize = kReferenceSize;
  float _match = 0.5f;
};

}  // namespace pelmar
