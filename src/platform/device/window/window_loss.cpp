/*
 * Copes with an X11 window that is destroyed from outside: errors from calls on it are swallowed,
 * and the message of its end is recognised.
 */
#include "platform/device/window/window_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace pelmar::WindowLoss {
namespace {

XErrorHandler otherErrors = nullptr;

int IgnoreLostWindow(Display* display, XErrorEvent* error) {
  return error->error_code == BadWindow || error->error_code == BadDrawable ? 0 : otherErrors(display, error);
}

}  // namespace

void Tolerate() {
  // Without the check, a second call would store IgnoreLostWindow as its own fallback, and any
  // other error would recurse without end.
  if (!otherErrors) otherErrors = XSetErrorHandler(IgnoreLostWindow);
}

bool IsToldBy(const SDL_SysWMmsg& message, SDL_Window& window) {
  if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != DestroyNotify) return false;
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(&window, &info) && info.info.x11.window == message.msg.x11.event.xdestroywindow.window;
}

}  // namespace pelmar::WindowLoss
