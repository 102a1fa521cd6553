/*
 * Makes a control answer the pointer by moving, scaling or tinting one of its parts. `Follow` runs
 * on either change and hands over both states, and each look ranks pressed above hovered, and
 * hovered above rest.
 */
#include "scene/widgets/press_feedback.h"

#include <functional>

#include "platform/ui/scene/scene_object.h"
#include "scene/widgets/theme.h"

namespace pelmar {
namespace {

constexpr Vec2 kSink{0, -9};
constexpr Vec2 kLift{0, 5};
constexpr float kPressedScale = 0.9f;
constexpr float kHoveredScale = 1.06f;
/// How far a raised top goes towards ivory under the pointer.
constexpr float kHoveredLight = 0.22f;

/// Calls `show` with whether the control is hovered and whether it is pressed, whenever either changes.
void Follow(Control& control, std::function<void(bool hovered, bool pressed)> show) {
  // Ignores the event's own value and reads both states afresh, so a release under the pointer
  // goes back to the hovered look.
  const auto update = [&control, show = std::move(show)](bool) { show(control.IsHovered(), control.IsPressed()); };
  control.Keep(control.PressedChanged.Subscribe(update));
  control.Keep(control.HoveredChanged.Subscribe(update));
}

}  // namespace

void SinkWhilePressed(Control& control, SceneObject& top) {
  Panel* plate = top.Get<Panel>();
  // Position and colour at rest are taken now, so place and tint the top before this call. An
  // object without a panel only moves.
  Follow(control, [&top, plate, rest = top.AnchoredPosition(), colour = plate ? plate->GetColor() : Color::Clear()](
                      bool hovered, bool pressed) {
    top.SetAnchoredPosition(pressed ? rest + kSink : hovered ? rest + kLift : rest);
    if (plate) plate->SetColor(hovered && !pressed ? Lerp(colour, Theme::kIvory, kHoveredLight) : colour);
  });
}

void ShrinkWhilePressed(Control& control, SceneObject& face) {
  Follow(control, [&face](bool hovered, bool pressed) {
    // Writes the scale outright, so a face that rests at another scale than 1 loses it.
    face.SetScale(pressed ? kPressedScale : hovered ? kHoveredScale : 1);
  });
}

void LightWhilePressed(Control& control, Panel& ground) {
  Follow(control, [&ground, rest = ground.GetColor()](bool hovered, bool pressed) {
    ground.SetColor(pressed ? Theme::kPressedGlass : hovered ? Theme::kHoveredGlass : rest);
  });
}

}  // namespace pelmar
