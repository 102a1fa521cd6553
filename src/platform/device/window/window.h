#pragma once

#include <string>

#include "platform/device/graphics/pixel_size.h"
#include "platform/device/graphics/sdl_ptr.h"
#include "platform/device/sdl_subsystem.h"
#include "platform/device/window/window_loss.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/time.h"
#include "platform/ui/drawing/color.h"
#include "platform/ui/drawing/sprite.h"

namespace pelmar {

/// There is no display to open a window on, nor one to tell the player anything.
class NoDisplayError : public Error {
 public:
  using Error::Error;
};

/// The program's one window: resizable, and as sharp as the display allows.
class Window {
 public:
  /// Below this, in points, the smallest text of the table would be too small to read. A display that has no room for
  /// it gets a window as large as it has room for, with the table scaled to that.
  static constexpr PixelSize kLeastSize{400, 700};

  struct Options {
    std::string Title;
    Sprite Icon;
    /// Without one the window is upright and nearly as tall as the display has room for. In points, and never below the
    /// least size at which the game can be read, nor larger than the display has room for: a larger one is shrunk to
    /// fit, keeping its shape.
    Option<PixelSize> Size;
  };

  /// Throws a NoDisplayError that says so in one line when there is no display.
  explicit Window(const Options& options);
  /// The same check and error, but only of what the environment names, before anything is started.
  static void RequireDisplay();
  /// Shows a message in a small window of its own, and returns once the player has closed it. Shows nothing where no
  /// window of the program's could be seen: without a display, or with a video driver that draws nowhere.
  static void ShowError(const std::string& title, const std::string& message);

  /// On the graphics card if there is one and otherwise in software, unless SDL_RENDER_DRIVER chooses. The window
  /// shows up painted in `backdrop`, so that it is never seen empty while the first frame is made.
  SdlPtr<SDL_Renderer> MakeRenderer(Color backdrop);

  /// Gives the window its icon, which takes milliseconds to draw; so the loop calls it after the first frame.
  void ShowIcon();

  PixelSize Size() const;
  /// Above 1 on a high-density display, where the mouse reports points and not pixels.
  float PixelsPerPoint() const;

  bool IsDestroyedBy(const SDL_SysWMmsg& message) const { return WindowLoss::IsToldBy(message, *_window); }

  /// Returns as soon as there is an event, which it leaves in the queue, or when the time is up.
  static void WaitForEvent(TimeSpan longest);
  /// Ends such a wait, from any thread.
  static void Wake();

 private:
  SdlSubsystem _video;
  SdlPtr<SDL_Window> _window;
  Sprite _icon;
};

}  // namespace pelmar
