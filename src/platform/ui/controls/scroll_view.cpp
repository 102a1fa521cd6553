#include "platform/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/frame_loop.h"
#include "platform/ui/layout/arranger.h"
#include "platform/ui/scene/stage.h"

namespace pelmar {

namespace {

constexpr float kSpeedKeptAfterASecond = 0.05f;
constexpr float kRestingSpeed = 10;
/// How much of the speed of a fling is that of its latest frame.
constexpr float kLatestFrameWeight = 0.4f;
/// Smaller corrections are only rounding, and would keep the stage from resting.
constexpr float kLeastMove = 0.01f;
/// How far a line of the wheel scrolls, in canvas units: about two lines of body text.
constexpr float kWheelLine = 110;

/// Where the content should start along one axis, when it would like to start at `wanted`.
float Confine(float wanted, float frameStart, float spare, float pivot) {
  return spare >= 0 ? frameStart + spare * pivot : std::clamp(wanted, frameStart + spare, frameStart);
}

}  // namespace

void ScrollView::StopMovement() {
  _velocity = {0, 0};
  SetUpdating(_isDragging);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  _isDragging = true;
  _draggedThisFrame = {0, 0};
  SetUpdating(true);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 offset = Object().OffsetFromWorld(event.Delta) * _freedom;
  _draggedThisFrame += offset;
  MoveContent(offset);
}

bool ScrollView::OnWheel(Vec2 lines) {
  if (_freedom == Vec2{0, 0}) return false;
  // The wheel turned away from the player shows what lies above, as dragging the content down would.
  Vec2 offset = Vec2{-lines.x, -lines.y} * kWheelLine;
  if (_freedom.y == 0) offset = {offset.x - offset.y, 0};
  StopMovement();
  MoveContent(Object().OffsetFromWorld(offset) * _freedom);
  return true;
}

void ScrollView::OnEnabled() {
  _arranging = GetStage().Arranging.Subscribe([this] {
    Arranger::ArrangeNow(_content);
    MoveContent({0, 0});
  });
}

void ScrollView::OnUpdate() {
  const float seconds = FrameLoop::Current().UnscaledDeltaTime();
  if (seconds <= 0) return;
  if (!_isDragging) return Coast(seconds);
  _velocity += (std::exchange(_draggedThisFrame, {0, 0}) / seconds - _velocity) * kLatestFrameWeight;
}

void ScrollView::OnDisabled() {
  _arranging = {};
  _isDragging = false;
  StopMovement();
}

Rect ScrollView::ContentBounds() const { return _content.ToParent().Apply(_content.Bounds()); }

void ScrollView::MoveContent(Vec2 offset) {
  const Rect frame = Object().Bounds(), content = ContentBounds();
  const Vec2 wanted = content.Min() + offset, spare = frame.Size() - content.Size(), pivot = _content.GetPlace().Pivot;
  const Vec2 start{Confine(wanted.x, frame.X, spare.x, pivot.x), Confine(wanted.y, frame.Y, spare.y, pivot.y)};
  if (Distance(content.Min(), start) < kLeastMove) return;
  _content.SetAnchoredPosition(_content.AnchoredPosition() + start - content.Min());
}

void ScrollView::Coast(float seconds) {
  const Vec2 before = _content.AnchoredPosition();
  _velocity *= _freedom * std::pow(kSpeedKeptAfterASecond, seconds);
  MoveContent(_velocity * seconds);
  if (Distance(before, _content.AnchoredPosition()) < kRestingSpeed * seconds) StopMovement();
}

}  // namespace pelmar
