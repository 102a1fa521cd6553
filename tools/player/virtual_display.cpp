/*
 * Starts an X server and works on it in two ways: pixels, sizes and message titles are read over
 * its own Xlib connection, while input goes through short xdotool runs. FindWindow stores the
 * window's id, so it must come before dragging, hovering, scrolling, pressing keys, measuring,
 * capturing or closing. IsBrightAt and Column read the root window, and AnswerMessage finds its
 * own window, so these do not need it.
 */
#include "player/virtual_display.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include "platform/runtime/system_clock.h"

namespace pelmar {

// With -displayfd 1 the server picks a free display number and prints it once it is ready, so
// ReadLine also waits for the start. The members must stay declared in this order, as each
// initialiser uses the one before.
VirtualDisplay::VirtualDisplay(Vec2 size)
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-nolisten", "tcp"}),
      _name(":" + *_server.ReadLine()),
      _connection(XOpenDisplay(_name.c_str())) {
  if (!_connection) throw Error("Cannot reach the display " + _name);
}

VirtualDisplay::~VirtualDisplay() {
  // The connection closes while the server still runs, because Xlib by default ends the whole
  // process when it loses its server.
  XCloseDisplay(_connection);
  _server.Signal(SIGTERM);  // A server that is killed leaves its socket behind.
}

bool VirtualDisplay::IsBrightAt(Vec2 pixel) const {
  constexpr unsigned long kHighBitsOfEachColour = 0xC0C0C0;
  XImage* image = XGetImage(_connection, DefaultRootWindow(_connection), static_cast<int>(pixel.x),
                            static_cast<int>(pixel.y), 1, 1, AllPlanes, ZPixmap);
  // The mask keeps the top two bits of red, green and blue, so each must be at least 192: 0xC0C0C0
  // is bright, 0xFFFFBF is not.
  const bool isBright = (XGetPixel(image, 0, 0) & kHighBitsOfEachColour) == kHighBitsOfEachColour;
  XDestroyImage(image);
  return isBright;
}

std::vector<std::uint32_t> VirtualDisplay::Column(Vec2 top, int height) const {
  constexpr unsigned long kColour = 0xFFFFFF;
  XImage* image = XGetImage(_connection, DefaultRootWindow(_connection), static_cast<int>(top.x),
                            static_cast<int>(top.y), 1, height, AllPlanes, ZPixmap);
  std::vector<std::uint32_t> colours(height);
  for (int y = 0; y < height; ++y) colours[y] = XGetPixel(image, 0, y) & kColour;
  XDestroyImage(image);
  return colours;
}

std::vector<std::string> VirtualDisplay::Hosting(const std::vector<std::string>& command) const {
  return Joined({"env", "DISPLAY=" + _name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
                 "DBUS_SESSION_BUS_ADDRESS=disabled:", "SDL_RENDER_DRIVER=software"},
                command);
}

void VirtualDisplay::FindWindow(const std::string& title) {
  // The title is used as a regular expression, anchored at both ends so that a longer title does
  // not match.
  _window = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
}

void VirtualDisplay::AnswerMessage(const std::string& title) const {
  const std::string message = WaitForWindowNamed(title, 60s);
  if (message.empty()) throw Error("No message \"" + title + "\" was shown");
  Xdotool({"key", "--window", message, "Return"});
}

// SDL names its message windows in UTF-8 only, which xdotool's search does not read.
std::string VirtualDisplay::WaitForWindowNamed(const std::string& title, TimeSpan longest) const {
  // False makes the server create the atom if need be, so this works before any window has used
  // the name.
  const Atom name = XInternAtom(_connection, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(_connection, "UTF8_STRING", False);
  const auto isNamed = [&](::Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* text = nullptr;
    // The length counts units of four bytes, so up to 4096 bytes of the name are read.
    XGetWindowProperty(_connection, window, name, 0, 1024, False, utf8, &type, &format, &count, &left, &text);
    const bool isSo = text && std::string(reinterpret_cast<const char*>(text), count) == title;
    if (text) XFree(text);
    XWindowAttributes attributes{};
    // A window can have its title before it is mapped; it is passed over until a later round finds
    // it viewable.
    return isSo && XGetWindowAttributes(_connection, window, &attributes) && attributes.map_state == IsViewable;
  };
  // Asks for the root's children afresh each round. The sleep is in the loop's step, so a window
  // that is already there is returned without delay.
  for (const TimeSpan end = SystemClock::Monotonic() + longest; SystemClock::Monotonic() < end;
       std::this_thread::sleep_for(100ms)) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(_connection, DefaultRootWindow(_connection), &root, &parent, &children, &count);
    const auto found = std::find_if(children, children + count, isNamed);
    // The id is copied out before XFree, as found points into the freed list.
    const std::string window = found != children + count ? std::to_string(*found) : "";
    if (children) XFree(children);
    if (!window.empty()) return window;
  }
  return "";
}

void VirtualDisplay::Drag(const std::vector<Vec2>& path) const {
  std::vector<std::string> steps;
  for (const Vec2& pixel : path) {
    steps = Joined(steps, {"mousemove", "--window", _window, std::to_string(std::lround(pixel.x)),
                           std::to_string(std::lround(pixel.y))});
    // Compares addresses, not values, so a path that returns to its first point does not press
    // again. Three points give move, press, move, move, and the release follows, all in one
    // xdotool run.
    if (&pixel == &path.front()) steps = Joined(steps, {"mousedown", "1"});
  }
  Xdotool(Joined(steps, {"mouseup", "1"}));
}

void VirtualDisplay::Hover(Vec2 pixel) const {
  Xdotool(
      {"mousemove", "--window", _window, std::to_string(std::lround(pixel.x)), std::to_string(std::lround(pixel.y))});
}

// X calls the wheel's turns buttons 4 (away from the player) and 5 (towards).
void VirtualDisplay::Scroll(Vec2 pixel, int notches) const {
  // Minus 3 notches become three clicks of button 4, 30 milliseconds apart.
  Xdotool({"mousemove", "--window", _window, std::to_string(std::lround(pixel.x)), std::to_string(std::lround(pixel.y)),
           "click", "--repeat", std::to_string(std::abs(notches)), "--delay", "30", notches > 0 ? "5" : "4"});
}

// The key goes to whichever window has the focus, so the focus is set and awaited first.
void VirtualDisplay::PressKey(const std::string& key) const { Xdotool({"windowfocus", "--sync", _window, "key", key}); }

Vec2 VirtualDisplay::WindowSize() const {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(_connection, std::stoul(_window), &attributes) == 0) throw Error("The window has gone");
  return {attributes.width, attributes.height};
}

Picture VirtualDisplay::Capture(const Rect& box) const {
  const int width = static_cast<int>(box.Width), height = static_cast<int>(box.Height);
  XImage* image = XGetImage(_connection, std::stoul(_window), static_cast<int>(box.X), static_cast<int>(box.Y), width,
                            height, AllPlanes, ZPixmap);
  if (!image) throw Error("Cannot read the window's pixels");
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // The pixel 0x12AB34 gives red 0x12, green 0xAB and blue 0x34, each cast keeping the low
      // byte. Alpha is set to opaque.
      picture.At(x, y) = {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                          static_cast<std::uint8_t>(pixel), 255};
    }
  }
  XDestroyImage(image);
  return picture;
}

void VirtualDisplay::CloseWindow() const { Xdotool({"windowclose", _window}); }

std::string VirtualDisplay::Xdotool(const std::vector<std::string>& arguments) const {
  // A run that hangs is ended by timeout after 60 seconds with a status other than 0, and so
  // becomes an Error below.
  ChildProcess xdotool(Hosting(Joined({"timeout", "60", "xdotool"}, arguments)));
  const auto line = xdotool.ReadLine();
  if (xdotool.Finish() != 0) throw Error("xdotool " + arguments.front() + " failed");
  // Commands that print nothing, such as mousemove, give an empty string.
  return line.GetOrElse("");
}

}  // namespace pelmar
