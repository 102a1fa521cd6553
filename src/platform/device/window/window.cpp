#include "platform/device/window/window.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include <SDL.h>

#include "platform/device/graphics/shape_raster.h"
#include "platform/device/graphics/sprite_raster.h"
#include "platform/ui/scene/canvas.h"

namespace pelmar {
namespace {

constexpr PixelSize kIconSize{128, 128};
constexpr int kAssumedDisplayHeight = 900;

/// The rest is left for the title bar.
constexpr float kShareOfDisplayHeight = 0.92f;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

/// Without a card OpenGL still loads, as a slow emulation that costs more memory than the whole game.
bool HasGraphicsCard() {
  constexpr std::array kDevices{"/dev/dri/renderD128", "/dev/dri/renderD129", "/dev/nvidia0", "/dev/dxg"};
  std::error_code ignored;
  return std::ranges::any_of(kDevices, [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

void ChooseRenderDriver() {
  if (!HasGraphicsCard()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool isSoftware = driver && SDL_strcasecmp(driver, "software") == 0;
  // Wayland has no way to show pixels but through OpenGL.
  if (isSoftware && IsSet("DISPLAY")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

[[noreturn]] void ThrowNoDisplay() { throw NoDisplayError("There is no display to open a window on; check DISPLAY."); }

bool IsOnADisplay() {
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return false;
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  return !driver || !*driver || SDL_strstr(driver, "x11") || SDL_strstr(driver, "wayland");
}

/// Left to itself, SDL settles for a window that nobody can see.
void ChooseVideoDriver() {
  Window::RequireDisplay();
  if (IsSet("SDL_VIDEODRIVER")) return;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

/// SDL reads its hints when it starts, and lets the environment overrule them.
std::uint32_t PrepareVideo() {
  ChooseVideoDriver();
  ChooseRenderDriver();
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  WindowLoss::Tolerate();
  return SDL_INIT_VIDEO;
}

/// What the display has room for inside a window's frame, in points; nothing when it does not say.
Option<PixelSize> Room() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return Nothing;
  return PixelSize{usable.w, static_cast<int>(static_cast<float>(usable.h) * kShareOfDisplayHeight)};
}

PixelSize FittedTo(const Option<PixelSize>& room) {
  const int height = room ? room->Height : static_cast<int>(kAssumedDisplayHeight * kShareOfDisplayHeight);
  const Vec2 size = Canvas::kReferenceSize * (static_cast<float>(height) / Canvas::kReferenceSize.y);
  return {static_cast<int>(size.x) + 1, static_cast<int>(size.y)};
}

/// A display too small for the least size gets as much of it as it has room for, and the table scaled to that.
PixelSize LeastSizeIn(const Option<PixelSize>& room) {
  if (!room) return Window::kLeastSize;
  return {std::min(Window::kLeastSize.Width, room->Width), std::min(Window::kLeastSize.Height, room->Height)};
}

/// Shrunk to the room keeping its shape, and then grown to the least size.
PixelSize SizeFor(const Option<PixelSize>& wanted, const Option<PixelSize>& room) {
  PixelSize size = wanted.GetOrElse([&] { return FittedTo(room); });
  if (room && (size.Width > room->Width || size.Height > room->Height)) {
    const float scale = std::min(static_cast<float>(room->Width) / static_cast<float>(size.Width),
                                 static_cast<float>(room->Height) / static_cast<float>(size.Height));
    size = {std::min(room->Width, static_cast<int>(static_cast<float>(size.Width) * scale)),
            std::min(room->Height, static_cast<int>(static_cast<float>(size.Height) * scale))};
  }
  const PixelSize least = LeastSizeIn(room);
  return {std::max(size.Width, least.Width), std::max(size.Height, least.Height)};
}

}  // namespace

void Window::RequireDisplay() {
  if (!IsSet("SDL_VIDEODRIVER") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) ThrowNoDisplay();
}

void Window::ShowError(const std::string& title, const std::string& message) {
  if (IsOnADisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

Window::Window(const Options& options) : _video(PrepareVideo()), _icon(options.Icon) {
  if (!_video.IsStarted()) ThrowNoDisplay();
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  const auto room = Room();
  const PixelSize size = SizeFor(options.Size, room);
  _window = Own(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                                 size.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                "open a window");
  const PixelSize least = LeastSizeIn(room);
  SDL_SetWindowMinimumSize(_window.get(), least.Width, least.Height);
}

void Window::ShowIcon() {
  SDL_SetWindowIcon(_window.get(), SurfaceOver(SpriteRasterizer().Rasterize(_icon, kIconSize)).get());
}

SdlPtr<SDL_Renderer> Window::MakeRenderer(Color backdrop) {
  // Only now, since choosing OpenGL makes the window afresh.
  SDL_Renderer* renderer = SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE);
  SDL_ShowWindow(_window.get());
  auto owned = Own(renderer, "make a renderer");
  const Pixel colour = ToPixel(backdrop.WithAlpha(1));
  SDL_SetRenderDrawColor(renderer, colour.R, colour.G, colour.B, colour.A);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  return owned;
}

PixelSize Window::Size() const {
  PixelSize size;
  SDL_GetWindowSizeInPixels(_window.get(), &size.Width, &size.Height);
  return size;
}

float Window::PixelsPerPoint() const {
  int points = 0;
  SDL_GetWindowSize(_window.get(), &points, nullptr);
  return static_cast<float>(Size().Width) / static_cast<float>(std::max(points, 1));
}

void Window::WaitForEvent(TimeSpan longest) {
  if (longest <= TimeSpan::zero()) return;
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(longest).count()));
}

void Window::Wake() {
  SDL_Event event{.type = SDL_USEREVENT};
  SDL_PushEvent(&event);
}

}  // namespace pelmar
