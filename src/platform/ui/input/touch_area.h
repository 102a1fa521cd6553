#pragma once

#include "platform/ui/drawing/geometry.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

/// A pointer's state, on the canvas.
struct PointerEvent {
  Vec2 Position{0, 0};
  Vec2 Delta{0, 0};  ///< Since the last event of the same press.
  Vec2 PressPosition{0, 0};
  bool IsCancelled = false;  ///< The pointer was lost rather than lifted.
};

/// Which gestures an area answers. The others go to the nearest area on its object or above it that answers them.
enum class Gestures { None, Taps, Drags, TapsAndDrags };

/// What the Escape key stands for, as on a desktop: the area that closes what lies over the screen, or the one that
/// leaves the screen.
enum class EscapeRole { None, Closes, GoesBack };

/// Catches the pointer over its object's rectangle, and shields whatever lies behind. Nothing else does: pictures and
/// text let touches through. Disabling it, or making it transparent, lets them through again.
class TouchArea : public Component {
 public:
  explicit TouchArea(Gestures gestures = Gestures::None) : _gestures(gestures) {}

  bool TakesTaps() const { return _gestures == Gestures::Taps || _gestures == Gestures::TapsAndDrags; }
  bool TakesDrags() const { return _gestures == Gestures::Drags || _gestures == Gestures::TapsAndDrags; }

  EscapeRole Escapes() const { return _escapeRole; }
  void SetEscapeRole(EscapeRole role) { _escapeRole = role; }

  /// Reaches both the area that would get the tap and the one that would get the drag.
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every `OnPointerDown`: the pointer was lifted or lost, or began a drag that is not this area's.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnTap(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// For the move that began the drag, for every later move, and once more without movement when the pointer lifts.
  virtual void OnDrag(const PointerEvent&) {}
  /// Follows every `OnBeginDrag`, even if the area has been disabled since.
  virtual void OnEndDrag(const PointerEvent&) {}
  /// A mouse's pointer, with no button held, has come over the area that a tap would reach, or has left it.
  virtual void OnHover(bool /*isOver*/) {}
  /// A turn of the mouse's wheel or a swipe on a touchpad, in lines: y up, x to the right. True if the area took it;
  /// otherwise it goes on to the nearest area on its object or above it.
  virtual bool OnWheel(Vec2 /*lines*/) { return false; }

 protected:
  void Compose(Composition& composition, const Appearance& appearance) override;

 private:
  Gestures _gestures;
  EscapeRole _escapeRole = EscapeRole::None;
};

}  // namespace pelmar
