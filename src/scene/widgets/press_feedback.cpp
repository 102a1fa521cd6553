#include "scene/widgets/press_feedback.h"

#include "platform/ui/scene/scene_object.h"
#include "scene/widgets/theme.h"

namespace pelmar {
namespace {

constexpr Vec2 kSink{0, -9};
constexpr float kPressedScale = 0.9f;

}  // namespace

void SinkWhilePressed(Control& control, SceneObject& top) {
  control.Keep(control.PressedChanged.Subscribe(
      [&top, rest = top.AnchoredPosition()](bool pressed) { top.SetAnchoredPosition(pressed ? rest + kSink : rest); }));
}

void ShrinkWhilePressed(Control& control, SceneObject& face) {
  control.Keep(control.PressedChanged.Subscribe([&face](bool pressed) { face.SetScale(pressed ? kPressedScale : 1); }));
}

void LightWhilePressed(Control& control, Panel& ground) {
  control.Keep(control.PressedChanged.Subscribe(
      [&ground, rest = ground.GetColor()](bool pressed) { ground.SetColor(pressed ? Theme::kPressedGlass : rest); }));
}

}  // namespace pelmar
