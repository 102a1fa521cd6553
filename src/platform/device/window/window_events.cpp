/*
 * Drains SDL's event queue and turns what it finds into calls on the stage, its input and the
 * renderer. The public Deliver hands the events one by one to its private overload, which passes
 * window, key, pointer and wheel events on to helpers. Two flags outlive a single event: the wish
 * to redraw, which is cleared as it is reported, and the wish to close, which stays set once made.
 */
#include "platform/device/window/window_events.h"

#include <SDL.h>

#include "platform/device/graphics/renderer.h"
#include "platform/device/window/window.h"
#include "platform/ui/scene/stage.h"

namespace pelmar {

// However many events of a batch ask for a redraw, the caller hears of it once, and the next call
// starts again from false.
bool WindowEvents::Deliver() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Deliver(event);
  return std::exchange(_needsRedraw, false);
}

// SDL reports the first finger on a touch screen as the mouse, and the game wants no second one.
void WindowEvents::Deliver(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      DeliverPointer(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up, event.button.x,
                     event.button.y);
      // A finger that is lifted hovers over nothing.
      if (event.button.state == SDL_RELEASED && event.button.which == SDL_TOUCH_MOUSEID)
        _stage.Input().PushPointer(PointerPhase::Move, {-1, -1});
      return;
    // Clearing the left button's bit leaves 0 for a state of 0 (hovering) or 1 (dragging), which
    // are delivered; 4 (right button held) or 5 (both) leaves 4 and is dropped.
    case SDL_MOUSEMOTION:
      // Without the left button held, the mouse hovers; with another one, it does nothing.
      if ((event.motion.state & ~SDL_BUTTON_LMASK) == 0)
        DeliverPointer(PointerPhase::Move, event.motion.x, event.motion.y);
      return;
    case SDL_MOUSEWHEEL:
      return DeliverWheel(event.wheel);
    case SDL_TEXTINPUT:
      return _stage.Input().TypeText(event.text.text);
    case SDL_KEYDOWN:
      return DeliverKey(event.key.keysym.sym);
    case SDL_WINDOWEVENT:
      return DeliverWindowEvent(event.window);
    // After a device reset SDL requires textures to be created anew, so the old ones are dropped
    // before the redraw is requested.
    case SDL_RENDER_DEVICE_RESET:
      _renderer.ForgetTextures();
      return Redraw();
    case SDL_SYSWMEVENT:
      if (_window.IsDestroyedBy(*event.syswm.msg)) _isCloseRequested = true;
      return;
    case SDL_QUIT:
      _isCloseRequested = true;
      return;
    default:
      return;
  }
}

void WindowEvents::DeliverWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    // SDL sends this for changes by the player and by the program alike, so
    // SDL_WINDOWEVENT_RESIZED needs no case of its own.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      _stage.Canvas().SetWindowSize(_window.Size().AsVec2());
      return Redraw();
    case SDL_WINDOWEVENT_EXPOSED:
      return Redraw();
    case SDL_WINDOWEVENT_LEAVE:
      return _stage.Input().CancelPointers();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return _stage.SetAppFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetMinimized(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return SetMinimized(false);
    default:
      return;
  }
}

// Repeats are not filtered out, so holding Backspace presses it again and again. Typed characters
// do not come this way but as SDL_TEXTINPUT.
void WindowEvents::DeliverKey(int key) {
  if (key == SDLK_BACKSPACE) _stage.Input().PressKey(EditKey::Backspace);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) _stage.Input().PressKey(EditKey::Enter);
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) _stage.Input().PressEscape();
}

// At 2 pixels per point, a click at (100, 50) reaches the stage as (200, 100).
void WindowEvents::DeliverPointer(PointerPhase phase, int x, int y) {
  _stage.Input().PushPointer(phase, Vec2{x, y} * _window.PixelsPerPoint());
}

void WindowEvents::DeliverWheel(const SDL_MouseWheelEvent& wheel) {
  // A flipped wheel is the player's own choice of direction, and kept.
  _stage.Input().PushWheel(Vec2{wheel.mouseX, wheel.mouseY} * _window.PixelsPerPoint(),
                           Vec2{wheel.preciseX, wheel.preciseY});
}

// The stage hears only of changes: maximizing a window that was not minimized goes from false to
// false and resumes nothing.
void WindowEvents::SetMinimized(bool minimized) {
  if (std::exchange(_isMinimized, minimized) != minimized) _stage.SetAppPaused(minimized);
}

void WindowEvents::Redraw() {
  _renderer.Invalidate();
  _needsRedraw = true;
}

}  // namespace pelmar
