/*
 * Drives a shell by real time. Each turn delivers events, steps the loop by the time since
 * _lastStep, composes the stage and draws if needed, then waits until _frameDue. Once nothing
 * changes and the picture is sharp, it sleeps until an event or the end of the loop's idle time.
 */
#include "platform/device/shell/window_loop.h"

#include <algorithm>
#include <thread>

#include "platform/device/graphics/raster_store.h"
#include "platform/device/shell/shell.h"
#include "platform/device/window/window.h"
#include "platform/runtime/system_clock.h"

namespace pelmar {

WindowLoop::WindowLoop(Window& window, SdlPtr<SDL_Renderer> target, Shell& shell)
    : _window(window),
      _shell(shell),
      _renderer(std::move(target), shell.Typeface()),
      _events(window, _renderer, shell.Stage()),
      _lastStep(SystemClock::Monotonic()),
      _frameDue(_lastStep) {
  _shell.Loop().SetWakeUp(Window::Wake);
}

WindowLoop::~WindowLoop() { _shell.Loop().SetWakeUp(nullptr); }

void WindowLoop::Run() {
  for (bool isFirst = true;; isFirst = false) {
    const bool hasChanged = RunFrame();
    if (isFirst) _window.ShowIcon();
    if (_events.IsCloseRequested() || _shell.HasHostLeft()) return _shell.WindDown();
    AwaitNextFrame();
    if (hasChanged || !_renderer.IsSharp()) continue;
    // The first screen is whole: what is drawn from now on does not hold up a start.
    if (RasterStore::Exists()) RasterStore::Current().Seal();
    Sleep();
  }
}

bool WindowLoop::RunFrame() {
  const bool isExposed = _events.Deliver();
  StepTo(SystemClock::Monotonic());
  const bool hasChanged = _shell.Stage().Compose();
  if (hasChanged || isExposed || !_renderer.IsSharp()) _renderer.Draw(_shell.Stage().Drawing());
  return hasChanged;
}

void WindowLoop::StepTo(TimeSpan moment) {
  // The moment may be past, as after a sleep, so UTC is set back equally.
  const DateTime utc = SystemClock::UtcNow() - (SystemClock::Monotonic() - moment);
  _shell.Loop().Step(moment - std::exchange(_lastStep, moment), utc);
}

void WindowLoop::AwaitNextFrame() {
  const TimeSpan now = SystemClock::Monotonic();
  // Counts from the last due time to keep an even beat. At 50 frames a second, after one due at
  // 100 ms, the next is due at 120; if it is already 135, it starts at once and the lost time is
  // not caught up.
  _frameDue = std::max(_frameDue + FrameLength(), now);
  std::this_thread::sleep_for(_frameDue - now);
}

void WindowLoop::Sleep() {
  Window::WaitForEvent(_lastStep + _shell.Loop().IdleTime() - SystemClock::Monotonic());
  _frameDue = SystemClock::Monotonic();
  // The slept time gets a step of its own, so that what the waking frame sets in motion does not jump.
  const TimeSpan frameStart = _frameDue - FrameLength();
  // After 2 s asleep at 50 frames a second, this step takes 1.98 s and the next frame about 20 ms.
  if (frameStart - _lastStep >= FrameLength()) StepTo(frameStart);
}

TimeSpan WindowLoop::FrameLength() const { return TimeSpan(1s) / std::max(1, _shell.Loop().TargetFrameRate()); }

}  // namespace pelmar
