#pragma once

#include <algorithm>
#include <functional>

#include "platform/runtime/option.h"
#include "platform/runtime/time.h"
#include "platform/ui/animation/playback.h"
#include "platform/ui/input/touch_area.h"

namespace pelmar {

/// Scales the board's content between two limits, and goes from one to the other on a double tap.
class Zoomable : public TouchArea {
 public:
  static constexpr float DefaultMinBoardZoom = 0.3f;
  static constexpr float DefaultMaxBoardZoom = 1.4f;

  explicit Zoomable(SceneObject& content) : TouchArea(Gestures::Taps), _content(content) {}

  SceneObject& Content() const { return _content; }
  float MinScale() const { return _minScale; }
  void SetMinScale(float value) { _minScale = std::min(value, _maxScale); }
  float MaxScale() const { return _maxScale; }
  void SetMaxScale(float value) { _maxScale = std::max(value, _minScale); }
  float Scale() const;
  /// Keeps within the limits, and ignores a NaN.
  void SetScale(float value);

  /// Zooms to a fit, which becomes the furthest that the player can zoom out.
  void ZoomTo(float zoomValue, bool animated);
  void AnimateZoom(float value, bool animated, const std::function<void()>& onComplete = {});

  void OnTap(const PointerEvent&) override;

 private:
  SceneObject& _content;
  float _minScale = DefaultMaxBoardZoom;
  float _maxScale = DefaultMaxBoardZoom;
  Option<TimeSpan> _previousClickTime;
  Playback _zooming;
};

}  // namespace pelmar
