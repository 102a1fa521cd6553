/*
 * Runs zooms as tweens over SetScale, which clamps each step to the current limits. ZoomTo moves
 * the lower limit along with the fit, and a double tap switches between the two limits.
 */
#include "scene/views/board/zoomable.h"

#include <cmath>

#include "platform/runtime/frame_loop.h"
#include "platform/ui/animation/tween.h"

namespace pelmar {
namespace {

constexpr float kZoomSeconds = 0.4f;
constexpr TimeSpan kDoubleTapTime = 700ms;

}  // namespace

float Zoomable::Scale() const { return _content.Scale().x; }

void Zoomable::SetScale(float value) {
  // Clamping would let a NaN through, since its comparisons are all false.
  if (!std::isnan(value)) _content.SetScale(std::clamp(value, _minScale, _maxScale));
}

void Zoomable::ZoomTo(float zoomValue, bool animated) {
  // Lowers the limit first, or AnimateZoom would clamp the target to the old one. A higher limit
  // waits for the end: going from 0.4 to 0.8, raising it at once would make the first step jump to
  // 0.8.
  if (zoomValue < _minScale) SetMinScale(zoomValue);
  AnimateZoom(zoomValue, animated, [this, zoomValue] { SetMinScale(zoomValue); });
}

void Zoomable::AnimateZoom(float value, bool animated, const std::function<void()>& onComplete) {
  const Property<float> scale(
      _content, [this] { return Scale(); }, [this](float zoom) { SetScale(zoom); });
  const float target = std::clamp(value, _minScale, _maxScale);
  _zooming = Tween(kZoomSeconds, Ease::CubicInOut).To(scale, target).OnComplete(onComplete).Play();
  if (!animated) _zooming.Finish();
}

void Zoomable::OnTap(const PointerEvent&) {
  const TimeSpan now = FrameLoop::Current().Now(Clock::Game);
  const auto previous = std::exchange(_previousClickTime, now);
  if (!previous || now - *previous >= kDoubleTapTime) return;
  // Forgets the pair, so a third tap starts a new one: of taps at 0, 600 and 1200 ms, just the
  // second zooms.
  _previousClickTime = Nothing;
  // From a scale between the limits it zooms in.
  AnimateZoom(Scale() == _maxScale ? _minScale : _maxScale, /*animated=*/true);
}

}  // namespace pelmar
