/*
 * Builds the list of weighted antics, each a closure that picks its target only when it runs. The
 * closures hold `this`, so the list must not be used after its `Mischief` is gone. The pickers
 * leave their choice in `_pixel`, which is where "let go" and `Calm` later raise the pointer.
 */
#include "monkey/mischief.h"

#include "player/pointer_player.h"
#include "scene/views/board/zoomable.h"

namespace pelmar {
namespace {

constexpr int kMostPointsOfADrag = 6;
/// How far beyond the window's edges the pointer goes.
constexpr float kOvershoot = 0.1f;
constexpr PixelSize kLeastWindow{180, 320};
constexpr int kLongestWindowSide = 2400;
constexpr TimeSpan kLongestStall = 8s;
constexpr std::array kTexts{"Ann", "x", "  ", "CLIENT.MATCH", "GET", "{\"mask\":273}", "'\"\\%s{0}", "Ж▷😀"};

}  // namespace

// The number is a weight. The weights here add up to 153, so with none left out "let go" makes up
// 24 of 153, about one in six. The second tap of "twice at once" uses the `_pixel` that the first
// has just set.
Antics Mischief::All() {
  return {
      {"tap a control", 24, [this] { _client.TapAt(AnyControl()); }, kMayAbandonTheGame},
      {"tap a control twice at once", 6, [this] { TapWithinAFrame(AnyControl()), TapWithinAFrame(_pixel); },
       kMayAbandonTheGame},
      {"tap two controls at once", 6, [this] { TapWithinAFrame(AnyControl()), TapWithinAFrame(AnyControl()); },
       kMayAbandonTheGame},
      {"tap a bone", 10, [this] { _client.TapAt(AnyBone()); }},
      {"tap anywhere", 10, [this] { _client.TapAt(AnyPixel()); }},
      {"press a control", 4, [this] { _client.PressAndMove({AnyControl()}); }, kMayAbandonTheGame},
      {"drag a bone", 14, [this] { DragAbout(AnyBone()); }},
      {"drag anywhere", 8, [this] { DragAbout(AnyPixel()); }},
      {"pick up a bone that fits", 14, [this] { PickUpABoneThatFits(); }},
      {"move the pointer", 6, [this] { _client.Pointer("move", AnyPixel()); }},
      {kLetGo, 24, [this] { _client.Pointer("up", _pixel); }},
      {"lose the pointer", 3, [this] { GetStage().Input().CancelPointers(); }},
      {"use the keyboard", 5, [this] { UseKeyboard(); }},
      {"resize", 6, [this] { Resize(); }},
      {"lose or gain the focus", 5, [this] { GetStage().SetAppFocused(OneIn(2, _random)); }},
      {"minimise or restore", 5, [this] { GetStage().SetAppPaused(OneIn(2, _random)); }},
      {"stall", 3, [this] { Stall(); }},
  };
}

void Mischief::Calm() {
  _client.Pointer("up", _pixel);
  GetStage().SetAppPaused(false);
  GetStage().SetAppFocused(true);
  _client.Step();
}

void Mischief::ZoomOut() { GetStage().Root().Find<Zoomable>()->SetScale(0); }

// A share of 0 gives -10% of the window's size and a share of 1 gives 110%: -100 and 1100 on a
// side of 1000. Braces evaluate from left to right, so x is drawn before y under any compiler.
Vec2 Mischief::AnyPixel() {
  const Vec2 share{_random.NextDouble(), _random.NextDouble()};
  return _pixel = (share * (1 + 2 * kOvershoot) - kOvershoot) * GetStage().Canvas().WindowSize();
}

Vec2 Mischief::AnyControl() {
  const auto controls = _client.Look().Controls;
  return controls.empty() ? AnyPixel() : _pixel = AnyOf(controls, _random).second.Center();
}

// "hand" stands twice, so it is picked as often as the other two together. An empty place falls
// back to any pixel.
Vec2 Mischief::AnyBone() {
  const auto bones = _client.Look().BonesIn(AnyOf(std::array{"hand", "hand", "boneyard", "board"}, _random));
  return bones.empty() ? AnyPixel() : _pixel = AnyOf(bones, _random).Box.Center();
}

// No step comes between the two phases, so calls in a row put several taps into one frame.
void Mischief::TapWithinAFrame(Vec2 pixel) {
  for (const char* phase : {"down", "up"}) _client.Pointer(phase, pixel);
}

// Each pick overwrites `_pixel`, so once the path is built it holds the last point, where the
// pointer ends. Half of the drags do not let go there.
void Mischief::DragAbout(Vec2 from) {
  std::vector<Vec2> path{from};
  for (int left = _random.Next(1, kMostPointsOfADrag); left > 0; --left) {
    path.push_back(OneIn(3, _random) ? AnyBone() : AnyPixel());
  }
  OneIn(2, _random) ? _client.Drag(path) : _client.PressAndMove(path);
}

void Mischief::PickUpABoneThatFits() {
  PointerPlayer hand(_client, _random.NextBits());
  try {
    const Screen screen = _client.Look();
    if (!PointerPlayer::IsToMove(screen)) return;
    const auto path = hand.Reach(hand.Choose(screen));
    // This path does not come from the pickers, so its end is stored by hand for a later "let go".
    _pixel = path.back();
    _client.PressAndMove(path);
  } catch (const Error&) {
    // None fits, or none can be reached just now.
  }
}

void Mischief::Resize() {
  const Vec2 size{_random.Next(kLeastWindow.Width, kLongestWindowSide),
                  _random.Next(kLeastWindow.Height, kLongestWindowSide)};
  GetStage().Canvas().SetWindowSize(size);
}

// Gives the loop a single step of up to 8 seconds; a draw of 0.25 makes it 2. It bypasses the
// client, so `Stepped` is not raised.
void Mischief::Stall() {
  _habitat.GetShell().Loop().Step(std::chrono::duration_cast<TimeSpan>(kLongestStall * _random.NextDouble()));
}

void Mischief::UseKeyboard() {
  if (OneIn(2, _random)) return _client.Type(AnyOf(kTexts, _random));
  GetStage().Input().PressKey(OneIn(2, _random) ? EditKey::Enter : EditKey::Backspace);
}

}  // namespace pelmar
