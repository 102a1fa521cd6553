#include "platform/ui/input/input_router.h"

#include <algorithm>

#include "platform/runtime/errors.h"
#include "platform/ui/scene/stage.h"

namespace pelmar {
namespace {

/// The area that was hit if it `answers`, or else the nearest on its object or above it that does.
TouchArea* Answering(TouchArea* hit, bool (TouchArea::*answers)() const) {
  if (!hit || (hit->*answers)()) return hit;
  for (SceneObject* object = &hit->Object(); object; object = object->Parent())
    for (TouchArea* area : object->GetAll<TouchArea>())
      if (area->IsActiveAndEnabled() && (area->*answers)()) return area;
  return nullptr;
}

}  // namespace

void InputRouter::PushPointer(PointerPhase phase, Vec2 pixel, PointerId id) {
  _pending.emplace_back([this, phase, id, point = _stage.Canvas().FromWindow(pixel)] {
    switch (phase) {
      case PointerPhase::Down:
        return OnDown(id, point);
      case PointerPhase::Move:
        return OnMove(id, point);
      case PointerPhase::Up:
        return OnUp(id, point);
    }
  });
}

void InputRouter::PushWheel(Vec2 pixel, Vec2 lines) {
  _pending.emplace_back([this, lines, point = _stage.Canvas().FromWindow(pixel)] { OnWheel(point, lines); });
}

void InputRouter::CancelPointers() {
  _pending.emplace_back([this] {
    for (auto& [id, press] : std::exchange(_presses, {})) press.Cancel();
    _resting.reset();
    Hover(nullptr);
  });
}

void InputRouter::TypeText(std::string text) {
  _pending.emplace_back([this, text = std::move(text)] { TextTyped.Raise(text); });
}

void InputRouter::PressKey(EditKey key) {
  _pending.emplace_back([this, key] { KeyPressed.Raise(key); });
}

void InputRouter::PressEscape() {
  _pending.emplace_back([this] { OnEscape(); });
}

TouchArea* InputRouter::TapTargetAt(Vec2 point) {
  return Answering(_stage.Composed().AreaAt(point), &TouchArea::TakesTaps);
}

void InputRouter::Dispatch() {
  for (const auto& handle : std::exchange(_pending, {})) RunReportingErrors(handle);
  HoverUnderRestingPointer();
}

// What lies under a resting pointer may change without it moving, as a card comes over a button or goes, or as the
// first screen is built under it.
void InputRouter::HoverUnderRestingPointer() {
  if (_resting && !IsPointerDown()) Hover(TapTargetAt(*_resting));
}

void InputRouter::OnDown(PointerId id, Vec2 point) {
  // A pointer that goes down twice was lifted where the window could not see it.
  if (auto lost = _presses.extract(id)) lost.mapped().Cancel();
  if (IsPointerDown() && !_isMultiTouchEnabled) return;
  TouchArea* hit = _stage.Composed().AreaAt(point);
  TouchArea* tapArea = Answering(hit, &TouchArea::TakesTaps);
  Hover(tapArea);
  _presses.try_emplace(id, point, tapArea, Answering(hit, &TouchArea::TakesDrags));
  Pressed.Raise(tapArea);
}

// While a press lasts, what it pressed stays hovered, as a desktop shows it.
void InputRouter::OnMove(PointerId id, Vec2 point) {
  if (const auto press = _presses.find(id); press != _presses.end()) return press->second.Move(point);
  if (!IsPointerDown()) _resting = point;
}

void InputRouter::OnUp(PointerId id, Vec2 point) {
  OnMove(id, point);
  if (auto press = _presses.extract(id)) press.mapped().Lift(TapTargetOf(press.mapped(), point));
  if (!IsPointerDown()) _resting = point;
}

void InputRouter::OnWheel(Vec2 point, Vec2 lines) {
  TouchArea* hit = _stage.Composed().AreaAt(point);
  for (SceneObject* object = hit ? &hit->Object() : nullptr; object; object = object->Parent())
    for (TouchArea* area : object->GetAll<TouchArea>())
      if (area->IsActiveAndEnabled() && area->OnWheel(lines)) return;
}

// Whatever lies over the screen answers the key before the screen itself, even while its way out cannot be pressed
// yet. With a pointer down the key does nothing, as a second pointer would.
void InputRouter::OnEscape() {
  if (IsPointerDown()) return;
  const auto isOpen = [](const TouchArea* area) {
    return area->Escapes() == EscapeRole::Closes && area->IsActiveAndEnabled();
  };
  const bool isSomethingOpen = std::ranges::any_of(_stage.Root().FindAll<TouchArea>(), isOpen);
  TouchArea* way = ReachableWayOut(isSomethingOpen ? EscapeRole::Closes : EscapeRole::GoesBack);
  if (!way) return;
  const Vec2 middle = way->Object().WorldBounds().Center();
  RunReportingErrors([way, middle] { way->OnTap({.Position = middle, .PressPosition = middle}); });
}

TouchArea* InputRouter::ReachableWayOut(EscapeRole role) {
  const std::vector<TouchArea*> areas = _stage.Composed().Areas();
  for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
    if ((*area)->Escapes() == role && TapTargetAt((*area)->Object().WorldBounds().Center()) == *area) return *area;
  }
  return nullptr;
}

void InputRouter::Hover(TouchArea* area) {
  if (_hovered.Get() == area) return;
  if (TouchArea* left = std::exchange(_hovered, Handle<TouchArea>(area)).Get())
    RunReportingErrors([left] { left->OnHover(false); });
  if (area) RunReportingErrors([area] { area->OnHover(true); });
}

/// A button that slides in from under a resting pointer keeps the tap, unless something has covered it meanwhile.
TouchArea* InputRouter::TapTargetOf(const Press& press, Vec2 point) {
  TouchArea* held = press.HeldArea();
  return held && TapTargetAt(held->Object().WorldBounds().Center()) == held ? held : TapTargetAt(point);
}

}  // namespace pelmar
