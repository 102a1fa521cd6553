#pragma once

#include "platform/ui/input/touch_area.h"

namespace pelmar {

/// Lets the player drag and fling `content`, a child of its object, which never leaves a gap in the object's frame.
/// Content that is smaller than the frame rests by its pivot: centred, or at the top for a pivot at the top.
/// Add a `Clip` to cut off what lies outside.
class ScrollView : public TouchArea {
 public:
  explicit ScrollView(SceneObject& content, bool horizontal = false, bool vertical = true)
      : TouchArea(Gestures::Drags), _content(content), _freedom(horizontal, vertical) {}

  SceneObject& Content() const { return _content; }
  void SetScrolling(bool horizontal, bool vertical) { _freedom = Vec2(horizontal, vertical); }
  void StopMovement();

  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _isDragging = false; }
  /// A view that scrolls only sideways takes the upright wheel too.
  bool OnWheel(Vec2 lines) override;

  /// In the frame of the scroll view's object.
  Rect ContentBounds() const;

 protected:
  void OnEnabled() override;
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  void MoveContent(Vec2 offset);
  void Coast(float seconds);

  SceneObject& _content;
  Vec2 _freedom;  ///< 1 along an axis that scrolls, else 0.
  Vec2 _velocity{0, 0};
  Vec2 _draggedThisFrame{0, 0};
  bool _isDragging = false;
  Subscription _arranging;
};

}  // namespace pelmar
