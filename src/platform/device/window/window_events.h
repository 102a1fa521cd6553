#pragma once

#include "platform/ui/input/input_router.h"

union SDL_Event;
struct SDL_MouseWheelEvent;
struct SDL_WindowEvent;

namespace pelmar {

class Renderer;
class Stage;
class Window;

/// Passes on what happens to the window: the mouse, fingers and keys to the stage, exposure to the renderer.
class WindowEvents {
 public:
  WindowEvents(Window& window, Renderer& renderer, Stage& stage)
      : _window(window), _renderer(renderer), _stage(stage) {}

  /// Takes every event that is waiting. True if the window must be drawn though the scene may not have changed.
  bool Deliver();

  bool IsCloseRequested() const { return _isCloseRequested; }

 private:
  void Deliver(const SDL_Event& event);
  void DeliverWindowEvent(const SDL_WindowEvent& event);
  void DeliverKey(int key);
  void DeliverPointer(PointerPhase phase, int x, int y);
  void DeliverWheel(const SDL_MouseWheelEvent& wheel);
  void SetMinimized(bool minimized);
  void Redraw();

  Window& _window;
  Renderer& _renderer;
  Stage& _stage;
  bool _needsRedraw = false;
  bool _isMinimized = false;
  bool _isCloseRequested = false;
};

}  // namespace pelmar
