#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/ui/input/press.h"

namespace pelmar {

class Stage;

enum class PointerPhase { Down, Move, Up };
enum class EditKey { Backspace, Enter };

/// Takes what the player does to the window, and hands it to the scene in the same order at the next frame's start.
class InputRouter {
 public:
  using PointerId = std::int64_t;

  explicit InputRouter(Stage& stage) : _stage(stage) {}

  /// For whatever has the keyboard. `Pressed` names the area that the press would tap, or null.
  Event<const std::string&> TextTyped;
  Event<EditKey> KeyPressed;
  Event<const TouchArea*> Pressed;

  /// `pixel` is in the window, from its top left. A move with no press hovers.
  void PushPointer(PointerPhase phase, Vec2 pixel, PointerId id = 0);
  /// `lines` as in `TouchArea::OnWheel`, for the area under the pixel.
  void PushWheel(Vec2 pixel, Vec2 lines);
  /// The pointers are lost, or have left the window: drags end, nothing is tapped, and nothing is hovered.
  void CancelPointers();
  void TypeText(std::string text);
  void PressKey(EditKey key);
  /// Taps the way out of what the screen shows (see `EscapeRole`), if a tap would reach it now.
  void PressEscape();

  bool IsPointerDown() const { return !_presses.empty(); }

  /// Off at first: while one pointer is down, the others are ignored.
  void SetMultiTouchEnabled(bool enabled) { _isMultiTouchEnabled = enabled; }

  /// The area that a tap at a point of the canvas would reach, or null.
  TouchArea* TapTargetAt(Vec2 point);

 private:
  friend class Stage;

  void Dispatch();
  /// At the end of a frame too, so that what came under the pointer in it is drawn hovered at once.
  void HoverUnderRestingPointer();
  void OnDown(PointerId id, Vec2 point);
  void OnMove(PointerId id, Vec2 point);
  void OnUp(PointerId id, Vec2 point);
  void OnWheel(Vec2 point, Vec2 lines);
  void OnEscape();
  /// The foremost area of that role that a tap at its middle would reach, or null.
  TouchArea* ReachableWayOut(EscapeRole role);
  void Hover(TouchArea* area);
  TouchArea* TapTargetOf(const Press& press, Vec2 point);

  Stage& _stage;
  std::vector<std::function<void()>> _pending;
  std::map<PointerId, Press> _presses;
  Handle<TouchArea> _hovered;
  /// Where a pointer with nothing pressed was last seen, in the canvas.
  std::optional<Vec2> _resting;
  bool _isMultiTouchEnabled = false;
};

}  // namespace pelmar
