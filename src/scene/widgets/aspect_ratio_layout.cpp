/*
 * Sets how far the canvas scales by width or by height from the shape of the window, at creation
 * and after each resize.
 */
#include "scene/widgets/aspect_ratio_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/scene/stage.h"

namespace pelmar {
namespace {

constexpr float kTallRatio = 0.46220303f;
constexpr float kRatioSpan = 0.28779697f;
constexpr float kMatchBoth = 0.5f;
constexpr float kMatchHeight = 1;

}  // namespace

void AspectRatioLayout::OnCreated() {
  MatchScreen();
  _subscriptions += GetStage().Canvas().Resized.Subscribe([this] { MatchScreen(); });
}

void AspectRatioLayout::MatchScreen() {
  auto& canvas = GetStage().Canvas();
  const Vec2 screen = canvas.WindowSize();
  // A window less than 1 high counts as square, which avoids a division by zero.
  const float ratio = screen.y < 1 ? 1 : screen.x / screen.y;
  // A 1080 by 1920 window has a ratio of 0.5625, so a wideness of about 0.35 and a match of about
  // 0.67.
  const float wideness = std::clamp((ratio - kTallRatio) / kRatioSpan, 0.f, 1.f);
  canvas.SetMatchWidthOrHeight(std::lerp(kMatchBoth, kMatchHeight, wideness));
}

}  // namespace pelmar
