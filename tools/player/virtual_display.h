#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/time.h"
#include "platform/ui/drawing/geometry.h"
#include "platform/ui/drawing/picture.h"
#include "player/child_process.h"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's own name.

namespace pelmar {

/// An X server of its own (Xvfb) on which to run a real window, and a mouse for it (xdotool).
class VirtualDisplay {
 public:
  static constexpr Vec2 kSize{1280, 1280};

  explicit VirtualDisplay(Vec2 size = kSize);
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  /// The command line that runs `command` on this display, with no sound device or desktop session.
  std::vector<std::string> Hosting(const std::vector<std::string>& command) const;

  /// `pixel` is on the display, which is black where there is no window.
  bool IsBrightAt(Vec2 pixel) const;
  /// The colours of a column of the display, top first, each as 0xRRGGBB.
  std::vector<std::uint32_t> Column(Vec2 top, int height) const;

  /// Waits for a window of that title, which the other calls then work on.
  void FindWindow(const std::string& title);
  /// Waits for a message window of that title, as a program shows before it ends, and closes it with the Return key.
  void AnswerMessage(const std::string& title) const;
  /// Presses at the first point, moves through the others and lets go; one point makes a click.
  void Drag(const std::vector<Vec2>& path) const;
  /// Moves the mouse there with no button held.
  void Hover(Vec2 pixel) const;
  /// Turns the wheel at that point by so many notches: towards the player when positive, as when reading on.
  void Scroll(Vec2 pixel, int notches) const;
  /// Types a key into the window, by its X name: "Escape", "Return".
  void PressKey(const std::string& key) const;
  /// The window's inside, in pixels.
  Vec2 WindowSize() const;
  /// What the window shows in that box of its own pixels.
  Picture Capture(const Rect& box) const;
  void CloseWindow() const;

 private:
  /// Of those that are shown; nothing once the time is up.
  std::string WaitForWindowNamed(const std::string& title, TimeSpan longest) const;
  /// Gives the first line that xdotool prints. Throws an Error if it fails.
  std::string Xdotool(const std::vector<std::string>& arguments) const;

  ChildProcess _server;
  std::string _name;
  _XDisplay* _connection;
  std::string _window;
};

}  // namespace pelmar
