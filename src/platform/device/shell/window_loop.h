#pragma once

#include "platform/device/graphics/renderer.h"
#include "platform/device/window/window_events.h"
#include "platform/runtime/time.h"

namespace pelmar {

class Shell;

/// Runs a shell in a window by the system's clocks: at the frame rate while anything moves, and asleep otherwise.
class WindowLoop {
 public:
  /// `target` draws in the window.
  WindowLoop(Window& window, SdlPtr<SDL_Renderer> target, Shell& shell);
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;
  ~WindowLoop();

  /// Until the window is closed or the host leaves.
  void Run();

 private:
  bool RunFrame();
  void StepTo(TimeSpan moment);
  void AwaitNextFrame();
  void Sleep();
  TimeSpan FrameLength() const;

  Window& _window;
  Shell& _shell;
  Renderer _renderer;
  WindowEvents _events;
  TimeSpan _lastStep;
  TimeSpan _frameDue;
};

}  // namespace pelmar
