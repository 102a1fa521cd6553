#include "scene/widgets/fields.h"

#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/visuals/clip.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr float kFieldInset = 40;
constexpr Color kPlaceholderInk = Theme::kMint.WithAlpha(0.55f);

void OutlineWhileFocused(TextInput& input, Panel& ground) {
  input.Keep(input.FocusChanged.Subscribe([&ground](bool focused) {
    ground.SetOutline(focused ? Theme::kAmber : Theme::kHairline,
                      focused ? Theme::kOutlineWidth : Theme::kHairlineWidth);
  }));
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

SceneObject& ScrollList(SceneObject& parent, const Place& place, float spacing) {
  auto& frame = parent.AddChild("scroll-frame", place);
  auto& content =
      Column(frame, {.AnchorMin = Anchor::kTopLeft, .AnchorMax = Anchor::kTopRight, .Pivot = Anchor::kTop}, spacing);
  frame.Add<Clip>();
  frame.Add<ScrollView>(content);
  return content;
}

}  // namespace pelmar
