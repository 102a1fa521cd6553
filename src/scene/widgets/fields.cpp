#include "scene/widgets/fields.h"

#include <algorithm>

#include "platform/ui/animation/object_properties.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/layout/stack_layout.h"
#include "platform/ui/scene/stage.h"
#include "platform/ui/visuals/clip.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr float kFieldInset = 40;
constexpr float kFadeHeight = 96;
constexpr Color kPlaceholderInk = Theme::kMint.WithAlpha(0.55f);

void OutlineWhileFocused(TextInput& input, Panel& ground) {
  input.Keep(input.FocusChanged.Subscribe([&ground](bool focused) {
    ground.SetOutline(focused ? Theme::kAmber : Theme::kHairline,
                      focused ? Theme::kOutlineWidth : Theme::kHairlineWidth);
  }));
}

/// Fades the list out at an edge past which it goes on, as far as it goes on there, so that no line is seen cut.
class EdgeFades : public Component {
 public:
  EdgeFades(ScrollView& scroll, SceneObject& top, SceneObject& bottom) : _scroll(scroll), _top(top), _bottom(bottom) {}

 protected:
  void OnEnabled() override {
    Follow();
    _arranging = GetStage().Arranging.Subscribe([this] { Follow(); });
  }
  void OnDisabled() override { _arranging = {}; }

 private:
  void Follow() {
    const Rect frame = Object().Bounds(), content = _scroll.ContentBounds();
    const auto share = [](float beyond) { return std::clamp(beyond / kFadeHeight, 0.f, 1.f); };
    AlphaOf(_top).Set(share(content.YMax() - frame.YMax()));
    AlphaOf(_bottom).Set(share(frame.YMin() - content.YMin()));
  }

  ScrollView& _scroll;
  SceneObject& _top;
  SceneObject& _bottom;
  Subscription _arranging;
};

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

SceneObject& ScrollList(SceneObject& parent, const Place& place, Color ground, float spacing) {
  auto& frame = parent.AddChild("scroll-frame", place);
  auto& content =
      Column(frame, {.AnchorMin = Anchor::kTopLeft, .AnchorMax = Anchor::kTopRight, .Pivot = Anchor::kTop}, spacing);
  frame.Add<Clip>();
  auto& scroll = frame.Add<ScrollView>(content);
  frame.Add<EdgeFades>(scroll, Fade(frame, Anchor::kTop, ground), Fade(frame, Anchor::kBottom, ground));
  return content;
}

}  // namespace pelmar
