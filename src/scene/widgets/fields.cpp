#include "scene/widgets/fields.h"

#include <algorithm>
#include <functional>

#include "platform/ui/animation/object_properties.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/layout/stack_layout.h"
#include "platform/ui/scene/stage.h"
#include "platform/ui/visuals/clip.h"
#include "platform/ui/visuals/glow.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr float kFieldInset = 40;
constexpr float kFadeHeight = 96;
/// Bands of the felt, each a little more opaque towards the edge.
constexpr int kFeltFadeBands = 16;
constexpr Color kPlaceholderInk = Theme::kMint.WithAlpha(0.55f);

void OutlineWhileFocused(TextInput& input, Panel& ground) {
  input.Keep(input.FocusChanged.Subscribe([&ground](bool focused) {
    ground.SetOutline(focused ? Theme::kAmber : Theme::kHairline,
                      focused ? Theme::kOutlineWidth : Theme::kHairlineWidth);
  }));
}

/// Follows whatever the stage arranges, from the moment it is enabled.
class FollowsArranging : public Component {
 protected:
  void OnEnabled() override {
    Follow();
    _arranging = GetStage().Arranging.Subscribe([this] { Follow(); });
  }
  void OnDisabled() override { _arranging = {}; }
  virtual void Follow() = 0;

 private:
  Subscription _arranging;
};

/// Fades the list out at an edge past which it goes on, as far as it goes on there, so that no line is seen cut.
class EdgeFades : public FollowsArranging {
 public:
  EdgeFades(ScrollView& scroll, SceneObject& top, SceneObject& bottom) : _scroll(scroll), _top(top), _bottom(bottom) {}

 private:
  void Follow() override {
    const Rect frame = Object().Bounds(), content = _scroll.ContentBounds();
    const auto share = [](float beyond) { return std::clamp(beyond / kFadeHeight, 0.f, 1.f); };
    AlphaOf(_top).Set(share(content.YMax() - frame.YMax()));
    AlphaOf(_bottom).Set(share(frame.YMin() - content.YMin()));
  }

  ScrollView& _scroll;
  SceneObject& _top;
  SceneObject& _bottom;
};

/// Lies exactly over the felt, wherever its parent is, so that what it shows of the felt matches what is beneath.
class FeltPiece : public FollowsArranging {
 private:
  // The felt covers the canvas and runs on to the window's edges, about the canvas's centre.
  void Follow() override {
    const Canvas& canvas = GetStage().Canvas();
    const Vec2 window = canvas.WindowSize() / canvas.PixelsPerUnit();
    const Vec2 felt{std::max(window.x, canvas.Size().x), std::max(window.y, canvas.Size().y)};
    const Vec2 size = Object().Parent()->OffsetFromWorld(felt);
    Object().SetSize({std::abs(size.x), std::abs(size.y)});
    Object().SetWorldPosition({0, 0});
  }
};

/// The felt itself, in bands that are more opaque towards the edge: it covers the list as a tinted picture would, and
/// leaves no seam on a ground that is not of one colour.
SceneObject& FeltFade(SceneObject& frame, Vec2 edge) {
  auto& fade = frame.AddChild("edge-fade", Place::Across(edge, (0.5f - edge.y) * kFadeHeight, kFadeHeight));
  fade.Add<Unstacked>();
  constexpr float kBand = kFadeHeight / kFeltFadeBands;
  for (int band = 0; band < kFeltFadeBands; ++band) {
    auto& strip = fade.AddChild("", Place::Across(edge, (1 - 2 * edge.y) * (band + 0.5f) * kBand, kBand));
    strip.Add<Clip>();
    AlphaOf(strip).Set(1 - static_cast<float>(band) / kFeltFadeBands);
    auto& piece = strip.AddChild("", Place::Centered({0, 0}));
    piece.Add<Glow>(Theme::kFeltCentre, Theme::kFeltEdge);
    piece.Add<FeltPiece>();
  }
  return fade;
}

SceneObject& Fade(SceneObject& frame, Vec2 edge, Color ground) {
  auto& fade = Art(frame, "markers/edge_fade", Place::Across(edge, (0.5f - edge.y) * kFadeHeight, kFadeHeight));
  fade.SetColor(ground);
  fade.Object().SetRotation(edge.y == 0 ? 180 : 0);
  fade.Object().Add<Unstacked>();
  return fade.Object();
}

}  // namespace

TextInput& TextField(SceneObject& parent, std::string name, std::string placeholder, const Place& place) {
  auto& field = parent.AddChild(std::move(name), place);
  auto& ground = RimmedPlate(field, Theme::kTray, Theme::kButtonCorner);
  const auto line = Place::Fill(Insets::Sides(kFieldInset));
  auto& hint = Text(field, "", std::move(placeholder), Theme::kBody.In(kPlaceholderInk).Left(), line);
  auto& input = field.Add<TextInput>(FittedText(field, "", "", Theme::kBody.Left(), line), &hint.Object());
  OutlineWhileFocused(input, ground);
  return input;
}

namespace {

SceneObject& List(SceneObject& parent, const Place& place, float spacing,
                  const std::function<SceneObject&(SceneObject& frame, Vec2 edge)>& fade) {
  auto& frame = parent.AddChild("scroll-frame", place);
  auto& content =
      Column(frame, {.AnchorMin = Anchor::kTopLeft, .AnchorMax = Anchor::kTopRight, .Pivot = Anchor::kTop}, spacing);
  frame.Add<Clip>();
  auto& scroll = frame.Add<ScrollView>(content);
  frame.Add<EdgeFades>(scroll, fade(frame, Anchor::kTop), fade(frame, Anchor::kBottom));
  return content;
}

}  // namespace

SceneObject& ScrollList(SceneObject& parent, const Place& place, Color ground, float spacing) {
  return List(parent, place, spacing,
              [ground](SceneObject& frame, Vec2 edge) -> SceneObject& { return Fade(frame, edge, ground); });
}

SceneObject& ScrollListOnFelt(SceneObject& parent, const Place& place, float spacing) {
  return List(parent, place, spacing, FeltFade);
}

}  // namespace pelmar
